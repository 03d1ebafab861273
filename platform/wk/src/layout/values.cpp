#include "layout/values.h"

#include <sharekit/convert.h>
#include <sharekit/string_bundle.h>

#include <array>
#include <bit>

#include "layout/theme.h"

namespace wk {
namespace {

template <size_t N>
std::optional<std::array<int, N>> ParseNumbers(std::wstring_view text) {
  const std::vector<std::wstring> words = SplitList(text);
  if (words.size() != N) return std::nullopt;
  std::array<int, N> numbers{};
  for (size_t i = 0; i < N; ++i) {
    if (!Assign(numbers[i], ParseInt(words[i]))) return std::nullopt;
  }
  return numbers;
}

std::optional<PixColor> ParseLiteralColor(std::wstring_view text) {
  if (text == L"none") return 0;
  const bool opaque = text.size() == std::size(L"#RRGGBB") - 1;
  if (!text.starts_with(L'#') || !(opaque || text.size() == std::size(L"#AARRGGBB") - 1)) return std::nullopt;
  return Util::Convert::StringToDWord(std::wstring(opaque ? L"0xFF" : L"0x").append(text.substr(1)));
}

}  // namespace

std::vector<std::wstring> SplitList(std::wstring_view text) {
  std::vector<std::wstring> words;
  for (const std::wstring_view word : Split(text, L',')) words.push_back(Trim(word));
  return words;
}

std::optional<int> ParseInt(std::wstring_view text) {
  const bool negative = text.starts_with(L'-');
  const std::optional<DWORD> size = Util::Convert::StringToDWord(text.substr(negative));
  if (!size || *size > kMaxNumber) return std::nullopt;
  return negative ? -static_cast<int>(*size) : static_cast<int>(*size);
}

std::optional<bool> ParseFlag(std::wstring_view text) {
  static constexpr Named<bool> kFlags[] = {{L"0", false}, {L"1", true}};
  return ParseName(text, kFlags);
}

std::optional<POINT> ParsePoint(std::wstring_view text) {
  const auto numbers = ParseNumbers<2>(text);
  return numbers ? std::optional(std::bit_cast<POINT>(*numbers)) : std::nullopt;
}

std::optional<SIZE> ParseSize(std::wstring_view text) {
  const auto point = ParsePoint(text);
  return point && point->x >= 0 && point->y >= 0 ? std::optional(SIZE{point->x, point->y}) : std::nullopt;
}

std::optional<RECT> ParseRect(std::wstring_view text) {
  const auto numbers = ParseNumbers<4>(text);
  return numbers ? std::optional(std::bit_cast<RECT>(*numbers)) : std::nullopt;
}

std::optional<PixColor> ParseColor(std::wstring_view text) {
  if (!text.starts_with(L'@')) return ParseLiteralColor(text);
  const auto literal = theme::FindColor(text.substr(1));
  return literal ? ParseLiteralColor(*literal) : std::nullopt;
}

std::optional<std::wstring> ParseText(std::wstring_view text) {
  if (!text.starts_with(L'$')) return std::wstring(text);
  return ZvStringBundle::LoadStringW(std::wstring(L"platform:").append(text.substr(1)));
}

}  // namespace wk
