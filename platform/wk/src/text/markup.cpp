/*
 * Copies plain text to the result and turns each complete link into its inner text and a span. The
 * spans count positions in the result, not in the mark-up: "ab" before a link around "cd" gives 2
 * to 4.
 */
#include "text/markup.h"

#include <optional>

namespace wk {
namespace {

constexpr std::wstring_view kOpening = L"<link ";
constexpr std::wstring_view kClosing = L"</link>";

// Reads the attributes and the closing bracket of a tag, and takes them off `rest`.
std::optional<TextSpan> TakeAttributes(std::wstring_view& rest) {
  TextSpan span;
  for (;;) {
    while (rest.starts_with(L' ')) rest.remove_prefix(1);
    if (rest.starts_with(L'>')) {
      rest.remove_prefix(1);
      return span;
    }
    const size_t equals = rest.find_first_of(L"=<> ");
    // A value must follow its name directly as =" and be closed by a quote. Attributes with other
    // names are read and ignored.
    if (equals == rest.npos || !rest.substr(equals).starts_with(L"=\"")) return std::nullopt;
    const size_t quote = rest.find(L'"', equals + 2);
    if (quote == rest.npos) return std::nullopt;

    const std::wstring_view name = rest.substr(0, equals);
    const std::wstring_view value = rest.substr(equals + 2, quote - equals - 2);
    if (name == L"config") span.style = value;
    if (name == L"label") span.label = value;
    rest.remove_prefix(quote + 1);
  }
}

}  // namespace

RichString ParseMarkup(std::wstring_view markup) {
  RichString result;
  for (size_t start; (start = markup.find(kOpening)) != markup.npos;) {
    result.text += markup.substr(0, start);
    markup.remove_prefix(start);

    std::wstring_view rest = markup.substr(kOpening.size());
    std::optional<TextSpan> link = TakeAttributes(rest);
    if (!link) {
      result.text += kOpening;
      // Only the opening is given up as text, so a good link further on in the broken tag is still
      // found.
      markup.remove_prefix(kOpening.size());
      continue;
    }
    const size_t length = rest.find(kClosing);
    // Without a closing tag no later link can be complete either. `markup` still starts at this
    // tag, so all of it is added as text below.
    if (length == rest.npos) break;

    link->begin = result.text.size();
    result.text += rest.substr(0, length);
    link->end = result.text.size();
    result.spans.push_back(*std::move(link));
    markup = rest.substr(length + kClosing.size());
  }
  result.text += markup;
  return result;
}

}  // namespace wk
