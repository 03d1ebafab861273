// Breaks a text into lines.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace wk {

struct Line {
  size_t begin;
  size_t end;  // before the blanks or the line break that end it

  bool operator==(const Line&) const = default;
};

// Breaks at line feeds, after blanks and between ideographs, and inside a word only when that is wider than a line.
// `boundaries` are the text's, as Font::Boundaries gives them.
std::vector<Line> BreakLines(std::wstring_view text, std::span<const int> boundaries, int width);

}  // namespace wk
