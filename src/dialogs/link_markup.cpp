#include "dialogs/link_markup.h"

#include <sharekit/fmt_string.h>

#include "framework/controls.h"

namespace {

constexpr wchar_t kLinkElement[] = LR"(<link config="RSLinkTextHandNode" label="$label$">$text$</link>)";

// Takes what stands before the mark off the text, and the mark with it.
std::optional<std::wstring_view> TakeUpTo(std::wstring_view& text, wchar_t mark) {
  const size_t end = text.find(mark);
  if (end == text.npos) return std::nullopt;
  const std::wstring_view taken = text.substr(0, end);
  text.remove_prefix(end + 1);
  return taken;
}

bool ReadAttributes(std::wstring_view item, LinkedText::Link& link) {
  while (!item.empty()) {
    const auto key = TakeUpTo(item, L'=');
    const auto value = key && TakeUpTo(item, L'"') ? TakeUpTo(item, L'"') : std::nullopt;
    if (!value) return false;
    if (EqualsNoCase(Trim(*key), L"TITLE")) link.title = *value;
    if (EqualsNoCase(Trim(*key), L"URL")) link.url = *value;
    if (!TakeUpTo(item, L',')) break;
  }
  return true;
}

}  // namespace

std::optional<LinkedText> ScanLinkMarkup(std::wstring_view source) {
  CZvStringW working(source);
  std::erase(working, L'\r');

  LinkedText text;
  std::wstring_view rest = working;
  while (const auto before = TakeUpTo(rest, L'<')) {
    text.plain += *before;
    LinkedText::Link link{text.plain.size(), {}, {}};
    const auto item = TakeUpTo(rest, L'>');
    if (!item || !ReadAttributes(*item, link)) return std::nullopt;
    text.plain += link.title;
    text.links.push_back(std::move(link));
  }
  text.plain += rest;
  return text;
}

bool LinkMap::BuildLinkMarkup(IWkTextLabel* control, const CZvStringW& source) {
  const auto text = ScanLinkMarkup(source);
  if (!text) {
    SetControlText(control, source);
    return false;
  }

  CZvStringW markup;
  size_t copied = 0;
  for (const auto& link : text->links) {
    markup.append(text->plain, copied, link.position - copied);
    markup += CFmtString().PropertyStr(L"label", Add(link.url)).PropertyStr(L"text", link.title).DoFormat(kLinkElement);
    copied = link.position + link.title.size();
  }
  SetControlText(control, markup.append(text->plain, copied));
  return true;
}

bool LinkMap::BuildLinkItems(IWkRichText* control, const CZvStringW& source) {
  const auto text = ScanLinkMarkup(source);
  SetControlText(control, text ? text->plain : source);
  if (!text) return false;

  for (const auto& link : text->links) {
    const auto item = Util::Wk::Create<IWkLinkItem>();
    if (!item) continue;
    const auto first = static_cast<int>(link.position);
    item->SetStyleName(L"loginexceptionframe_linkitem");
    item->SetName(Add(link.url).c_str());
    item->SetLink(TRUE);
    item->SetRange(first, first + static_cast<int>(link.title.size()) - 1);
    CallIfPresent(control, &IWkRichText::AddLinkItem, item);
  }
  return true;
}

std::optional<CZvStringW> LinkMap::FindUrl(const CZvStringW& label) const {
  const auto found = m_urls.find(label);
  return found == m_urls.end() ? std::nullopt : std::optional(found->second);
}

CZvStringW LinkMap::Add(const CZvStringW& url) {
  CZvStringW label = Format(L"LinkItem%d", static_cast<int>(m_urls.size()) + 1);
  m_urls[label] = url;
  return label;
}
