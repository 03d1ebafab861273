#include "security/system/ansi_text.h"

CZvStringW AnsiToWide(std::string_view text) {
  const int length = static_cast<int>(text.size());
  CZvStringW wide(text.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), length));
  return wide;
}

CZvStringA WideToAnsi(std::wstring_view text) {
  const auto convert = [text](char* out, int room) {
    return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out, room, nullptr, nullptr);
  };
  CZvStringA ansi(convert(nullptr, 0), '\0');
  convert(ansi.data(), static_cast<int>(ansi.size()));
  return ansi;
}
