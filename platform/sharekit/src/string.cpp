#include <sharekit/fmt_string.h>
#include <sharekit/string.h>

#include <algorithm>
#include <cstdio>

CZvStringW FormatV(LPCWSTR format, va_list arguments) {
  va_list measured;
  va_copy(measured, arguments);
  CZvStringW text(std::max(_vscwprintf(format, measured), 0), L'\0');
  va_end(measured);
  _vsnwprintf(text.data(), text.size(), format, arguments);
  return text;
}

CZvStringW FormatList(LPCWSTR format, ...) {
  va_list arguments;
  va_start(arguments, format);
  CZvStringW text = FormatV(format, arguments);
  va_end(arguments);
  return text;
}

CZvStringW Trim(std::wstring_view text) {
  constexpr std::wstring_view kBlanks = L" \t\r\n\v\f\u00a0\u3000";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return CZvStringW(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

CZvStringW ToLower(std::wstring_view text) {
  CZvStringW lower(text);
  CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
  return lower;
}

CZvStringW ToUpper(std::wstring_view text) {
  CZvStringW upper(text);
  CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  return upper;
}

bool EqualsNoCase(std::wstring_view first, std::wstring_view second) {
  return first.size() == second.size() && ToUpper(first) == ToUpper(second);
}

std::vector<std::wstring_view> Split(std::wstring_view text, wchar_t separator) {
  std::vector<std::wstring_view> pieces;
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

CFmtString& CFmtString::PropertyStr(std::wstring_view name, std::wstring_view value) {
  m_properties[CZvStringW(name)] = value;
  return *this;
}

CFmtString& CFmtString::PropertyDWord(std::wstring_view name, DWORD value) {
  return PropertyStr(name, Format(L"%lu", value));
}

CZvStringW CFmtString::DoFormat(std::wstring_view pattern) const {
  CZvStringW text;
  while (!pattern.empty()) {
    const size_t close = pattern.front() == L'$' ? pattern.find(L'$', 1) : pattern.npos;
    const auto property = close == pattern.npos ? m_properties.end() : m_properties.find(pattern.substr(1, close - 1));
    if (property == m_properties.end()) {
      text += pattern.front();
      pattern.remove_prefix(1);
    } else {
      text += property->second;
      pattern.remove_prefix(close + 1);
    }
  }
  return text;
}
