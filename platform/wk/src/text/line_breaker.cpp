/*
 * Goes through the text greedily: FindBreak gives the start of the next line or the line feed
 * before it, and BreakLines trims the blanks from the end of each line.
 */
#include "text/line_breaker.h"

#include <windows.h>

namespace wk {
namespace {

bool IsBlank(wchar_t character) { return character == L' ' || character == L'\t' || character == L'\r'; }

bool IsIdeograph(wchar_t character) { return character >= 0x3040 && character <= 0xD7AF; }

bool CanBreakBefore(std::wstring_view text, size_t position) {
  return IsBlank(text[position - 1]) || IsIdeograph(text[position]);
}

// Where the line that starts at `begin` must end at the latest; it takes one character in any case.
size_t FindBreak(std::wstring_view text, std::span<const int> boundaries, size_t begin, int width) {
  size_t lastChance = begin;
  for (size_t position = begin; position < text.size(); ++position) {
    const wchar_t character = text[position];
    if (character == L'\n') return position;
    // Blanks never make a line too wide, and a low surrogate cannot start a line.
    if (position == begin || IsBlank(character) || IS_LOW_SURROGATE(character)) continue;
    if (CanBreakBefore(text, position)) lastChance = position;
    // Reads one entry past the character, so `boundaries` needs one more entry than the text has
    // units. `lastChance` equal to `begin` means there was no place to break.
    if (boundaries[position + 1] - boundaries[begin] > width) return lastChance > begin ? lastChance : position;
  }
  return text.size();
}

}  // namespace

std::vector<Line> BreakLines(std::wstring_view text, std::span<const int> boundaries, int width) {
  std::vector<Line> lines;
  for (size_t begin = 0; begin < text.size();) {
    const size_t next = FindBreak(text, boundaries, begin, width);
    size_t end = next;
    while (end > begin && IsBlank(text[end - 1])) --end;
    lines.push_back({begin, end});
    // The line feed is skipped, so one at the very end adds no empty line, while two in a row do.
    begin = next < text.size() && text[next] == L'\n' ? next + 1 : next;
  }
  return lines;
}

}  // namespace wk
