// A text with links over parts of it, and the mark-up that writes one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wk {

struct TextSpan {
  enum class Kind { Styled, Link, LinkItem };

  size_t begin = 0;
  size_t end = 0;
  std::wstring label;
  std::wstring style;
  Kind kind = Kind::Link;

  bool operator==(const TextSpan&) const = default;
};

struct RichString {
  std::wstring text;
  std::vector<TextSpan> spans;

  bool operator==(const RichString&) const = default;
};

// Reads <link config="STYLE" label="LABEL">text</link>. Everything else, a broken link included, is plain text.
RichString ParseMarkup(std::wstring_view markup);

}  // namespace wk
