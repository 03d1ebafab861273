// Links inside the texts of servers and of the string bundle, written as <TITLE="Reset it", URL="https://...">.
#pragma once

#include <sharekit/string.h>
#include <wk/controls.h>

#include <map>
#include <optional>
#include <vector>

struct LinkedText {
  struct Link {
    size_t position;  // of the title in `plain`
    CZvStringW title;
    CZvStringW url;
  };

  CZvStringW plain;  // without carriage returns, and with each link's title in its place
  std::vector<Link> links;
};

// Nothing when a bracket or a quote is left open, or an attribute has no value.
std::optional<LinkedText> ScanLinkMarkup(std::wstring_view source);

// The links of one window, under the labels by which its texts report a click. Both builders show a malformed text as
// it came and answer false.
class LinkMap {
 public:
  // A click raises WkEvent::kLinkClick, with the label under WkKey::kLabel.
  bool BuildLinkMarkup(IWkTextLabel* control, const CZvStringW& source);
  // A click raises WkEvent::kLinkItemClick, with the label under WkKey::kId.
  bool BuildLinkItems(IWkRichText* control, const CZvStringW& source);

  std::optional<CZvStringW> FindUrl(const CZvStringW& label) const;
  void Clear() { m_urls.clear(); }

 private:
  CZvStringW Add(const CZvStringW& url);

  std::map<CZvStringW, CZvStringW> m_urls;
};
