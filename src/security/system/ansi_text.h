// The security product speaks 8-bit text in the system's code page. These are the ways into and out of it.
#pragma once

#include <sharekit/buffer.h>
#include <sharekit/string.h>

CZvStringW AnsiToWide(std::string_view text);
CZvStringA WideToAnsi(std::wstring_view text);

// The text in a field that may lack its terminator.
template <class Char>
std::basic_string_view<Char> UpToTerminator(std::basic_string_view<Char> field) {
  return field.substr(0, field.find(Char{}));
}
template <class Char, size_t Size>
std::basic_string_view<Char> UpToTerminator(const Char (&field)[Size]) {
  return UpToTerminator(std::basic_string_view<Char>(field, Size));
}
