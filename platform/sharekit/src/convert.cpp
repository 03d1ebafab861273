#include <sharekit/convert.h>

#include <cstdint>

namespace {

constexpr std::wstring_view kDigits = L"0123456789abcdef";

std::optional<BYTE> DigitValue(wchar_t digit, size_t base) {
  const size_t value = kDigits.find(digit >= L'A' && digit <= L'F' ? digit - L'A' + L'a' : digit);
  return value < base ? std::optional(static_cast<BYTE>(value)) : std::nullopt;
}

}  // namespace

namespace Util::Convert {

CZvStringW Utf8ToWS(std::string_view text) {
  const int length = static_cast<int>(text.size());
  CZvStringW wide(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

CZvStringA Utf8FromWS(std::wstring_view text) {
  const int length = static_cast<int>(text.size());
  CZvStringA narrow(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                      nullptr);
  return narrow;
}

bool SBCToDBC(CZvStringW& text) {
  constexpr wchar_t kFullWidthSpace = 0x3000;
  constexpr wchar_t kFullWidthFirst = 0xFF01;  // '!'
  constexpr wchar_t kFullWidthLast = 0xFF5E;   // '~'
  const CZvStringW original = text;
  for (wchar_t& character : text) {
    if (character == kFullWidthSpace) character = L' ';
    if (character >= kFullWidthFirst && character <= kFullWidthLast) character -= kFullWidthFirst - L'!';
  }
  return text != original;
}

std::optional<DWORD> StringToDWord(std::wstring_view text) {
  const bool isHex = text.starts_with(L"0x") || text.starts_with(L"0X");
  if (isHex) text.remove_prefix(2);
  if (text.empty()) return std::nullopt;

  const size_t base = isHex ? 16 : 10;
  uint64_t number = 0;
  for (const wchar_t character : text) {
    const auto digit = DigitValue(character, base);
    if (!digit) return std::nullopt;
    number = number * base + *digit;
    if (number > MAXDWORD) return std::nullopt;
  }
  return static_cast<DWORD>(number);
}

}  // namespace Util::Convert

namespace Util::Encode {

CZvStringW Encode16(ByteSpan bytes) {
  CZvStringW text;
  for (const BYTE byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
  return text;
}

std::optional<CZvBuffer> Decode16(std::wstring_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  CZvBuffer bytes;
  for (size_t i = 0; i < text.size(); i += 2) {
    const auto high = DigitValue(text[i], 16);
    const auto low = DigitValue(text[i + 1], 16);
    if (!high || !low) return std::nullopt;
    bytes.Append(BytesOf(static_cast<BYTE>(*high << 4 | *low)));
  }
  return bytes;
}

}  // namespace Util::Encode

CZvStringW Util::Com::GuidToString(REFGUID guid, bool withBraces) {
  wchar_t buffer[39];
  StringFromGUID2(guid, buffer, static_cast<int>(std::size(buffer)));
  const CZvStringW text = buffer;
  return withBraces ? text : text.substr(1, text.size() - 2);
}
