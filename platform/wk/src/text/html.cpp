/*
 * Walks once through the page, sending tags to OnTag and everything else to OnCharacter. Tags
 * write no text themselves: they set the gap that goes before the next visible character, the link
 * that character belongs to, or the element whose contents are dropped.
 */
#include "text/html.h"

#include <sharekit/string.h>

#include <algorithm>
#include <optional>

namespace wk {
namespace {

constexpr std::wstring_view kBlanks = L" \t\r\n";
constexpr std::wstring_view kUnseen[] = {L"script", L"style", L"title"};
constexpr std::wstring_view kParagraphs[] = {L"p", L"h1", L"h2", L"h3", L"ul", L"ol"};
constexpr std::wstring_view kLines[] = {L"br", L"div", L"li", L"tr"};
constexpr std::pair<std::wstring_view, wchar_t> kEntities[] = {
    {L"&amp;", L'&'}, {L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&quot;", L'"'}, {L"&#39;", L'\''}, {L"&nbsp;", L'\xA0'},
};

bool IsOneOf(const auto& names, std::wstring_view name) { return std::ranges::count(names, name) > 0; }

// An entity counts as one character, and an unknown one comes out as it is written. The text must
// not be empty.
wchar_t TakeCharacter(std::wstring_view& text) {
  for (const auto& [entity, character] : kEntities) {
    if (!text.starts_with(entity)) continue;
    text.remove_prefix(entity.size());
    return character;
  }
  const wchar_t character = text.front();
  text.remove_prefix(1);
  return character;
}

// The address in an anchor's tag; empty unless it stands in quotes.
std::wstring ReadAddress(std::wstring_view tag) {
  // The position found in the lower-case copy is used in the original, so both must have the same
  // length. Without an href the search starts at npos and finds nothing.
  const size_t open = tag.find_first_of(L"\"'", ToLower(tag).find(L"href"));
  if (open == tag.npos) return {};
  std::wstring_view quoted = tag.substr(open + 1);
  // Only the same kind of quote ends the address; if it is missing, the rest of the tag is taken.
  quoted = quoted.substr(0, quoted.find(tag[open]));
  std::wstring address;
  while (!quoted.empty()) address += TakeCharacter(quoted);
  return address;
}

class PageReader {
 public:
  RichString Read(std::wstring_view html) {
    while (!html.empty()) {
      const size_t end = html.front() == L'<' ? html.find(L'>') : html.npos;
      // A "<" with no ">" after it is read as text.
      if (end == html.npos) {
        OnCharacter(TakeCharacter(html));
      } else {
        OnTag(html.substr(1, end - 1));
        html.remove_prefix(end + 1);
      }
    }
    EndLink();
    return std::move(m_page);
  }

 private:
  void OnCharacter(wchar_t character) {
    if (!m_unseenUntil.empty()) return;
    if (kBlanks.find(character) != kBlanks.npos) {
      // A run of blanks becomes one space, and never replaces a line or paragraph gap that is
      // already waiting.
      if (m_gap.empty()) m_gap = L" ";
      return;
    }
    if (!m_page.text.empty()) m_page.text += m_gap;
    m_gap = {};
    // Taken after the gap is added, so that the link starts at its first visible character.
    if (!m_linkAddress.empty() && !m_linkBegin) m_linkBegin = m_page.text.size();
    m_page.text += character;
  }

  void OnTag(std::wstring_view tag) {
    const bool closes = tag.starts_with(L'/');
    tag.remove_prefix(closes ? 1 : 0);
    const std::wstring name = ToLower(tag.substr(0, tag.find_first_of(L" \t\r\n/")));

    if (!m_unseenUntil.empty()) {
      // Until the matching end tag arrives, all other tags are ignored.
      if (closes && name == m_unseenUntil) m_unseenUntil.clear();
    } else if (!closes && IsOneOf(kUnseen, name)) {
      m_unseenUntil = name;
    } else if (IsOneOf(kParagraphs, name)) {
      // Set and not added to, so the end of one paragraph and the start of the next give a single
      // blank line. The size check below keeps a line tag from weakening it.
      m_gap = L"\n\n";
    } else if (IsOneOf(kLines, name) && m_gap.size() < 2) {
      m_gap = L"\n";
    } else if (name == L"a") {
      // Must come before the address changes, since EndLink stores the old one.
      EndLink();
      m_linkAddress = closes ? std::wstring() : ReadAddress(tag);
    }
  }

  void EndLink() {
    if (m_linkBegin) m_page.spans.push_back({*m_linkBegin, m_page.text.size(), m_linkAddress, L"Link"});
    m_linkBegin.reset();
  }

  RichString m_page;
  std::wstring_view m_gap;  // What goes before the next character, so that no page begins or ends with blanks.
  std::wstring m_unseenUntil;
  std::wstring m_linkAddress;
  std::optional<size_t> m_linkBegin;
};

}  // namespace

RichString ParseHtml(std::wstring_view html) { return PageReader().Read(html); }

}  // namespace wk
