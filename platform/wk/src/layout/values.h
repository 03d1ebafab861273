// Reads the values of layout attributes. Each parser answers nothing for a value that it cannot read.
#pragma once

#include <pixkit/pixkit.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

// The comma-separated words, without the blanks around them.
std::vector<std::wstring> SplitList(std::wstring_view text);

// No coordinate in a layout is larger than this, which keeps sums of them far from overflow.
inline constexpr int kMaxNumber = 32767;

std::optional<int> ParseInt(std::wstring_view text);
std::optional<bool> ParseFlag(std::wstring_view text);
std::optional<POINT> ParsePoint(std::wstring_view text);
std::optional<SIZE> ParseSize(std::wstring_view text);
std::optional<RECT> ParseRect(std::wstring_view text);
std::optional<PixColor> ParseColor(std::wstring_view text);
// "$key" is looked up in the string bundle.
std::optional<std::wstring> ParseText(std::wstring_view text);

template <class T>
struct Named {
  std::wstring_view name;
  T value;
};

template <class T, size_t N>
std::optional<T> ParseName(std::wstring_view text, const Named<T> (&names)[N]) {
  for (const auto& [name, value] : names) {
    if (name == text) return value;
  }
  return std::nullopt;
}

// Stores a value that could be read, and says whether it could.
template <class Field, class T>
bool Assign(Field& field, std::optional<T> parsed) {
  if (!parsed) return false;
  field = *std::move(parsed);
  return true;
}

}  // namespace wk
