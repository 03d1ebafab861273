// The platform's texts: UTF-16 throughout, with BSTRs where a COM method hands a text out.
#pragma once

#include <com/guid.h>
#include <sharekit/api.h>

#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

using CZvStringW = std::wstring;
using CZvStringA = std::string;

// A text that came through a COM method, where null stands for the empty text.
inline std::wstring_view AsView(LPCWSTR text) { return text ? text : L""; }

// Owns a BSTR.
class CZvBSTR {
 public:
  CZvBSTR() = default;
  explicit CZvBSTR(std::wstring_view text) : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  CZvBSTR(const CZvBSTR& other) : CZvBSTR(other.View()) {}
  CZvBSTR(CZvBSTR&& other) noexcept : m_text(other.Detach()) {}
  ~CZvBSTR() { SysFreeString(m_text); }

  CZvBSTR& operator=(CZvBSTR other) noexcept {
    std::swap(m_text, other.m_text);
    return *this;
  }

  // For an out parameter: frees the current text first.
  BSTR* operator&() {
    SysFreeString(Detach());
    return &m_text;
  }

  BSTR Get() const { return m_text; }
  std::wstring_view View() const { return {m_text ? m_text : L"", SysStringLen(m_text)}; }
  CZvStringW Str() const { return CZvStringW(View()); }
  [[nodiscard]] BSTR Detach() { return std::exchange(m_text, nullptr); }

 private:
  BSTR m_text = nullptr;
};

// Answers a COM method that hands a text out.
inline HRESULT ReturnText(BSTR* out, std::wstring_view text, HRESULT whenNull = E_POINTER) {
  if (!out) return whenNull;
  *out = CZvBSTR(text).Detach();
  return *out ? S_OK : E_OUTOFMEMORY;
}

// Calls such a method and gives its text, empty on failure: ReadText(box, &IWkComboBox::GetText).
template <class Pointer, class Interface>
CZvStringW ReadText(const Pointer& object, HRESULT (STDMETHODCALLTYPE Interface::*getter)(BSTR*)) {
  CZvBSTR text;
  if (Interface* source = object) (source->*getter)(&text);
  return text.Str();
}

// Makes a value fit for a printf-style argument list, and refuses those that are not.
inline LPCWSTR AsFormatArgument(const CZvStringW& text) { return text.c_str(); }
template <class T>
requires std::is_scalar_v<T>
auto AsFormatArgument(T value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else {
    return value;
  }
}

SHAREKIT_API CZvStringW FormatV(LPCWSTR format, va_list arguments);
SHAREKIT_API CZvStringW FormatList(LPCWSTR format, ...);

// printf by Windows' rules: %s takes a wide text, which may be a CZvStringW.
template <class... Args>
CZvStringW Format(LPCWSTR format, const Args&... args) {
  return FormatList(format, AsFormatArgument(args)...);
}

SHAREKIT_API CZvStringW Trim(std::wstring_view text);
SHAREKIT_API CZvStringW ToLower(std::wstring_view text);
SHAREKIT_API CZvStringW ToUpper(std::wstring_view text);
SHAREKIT_API bool EqualsNoCase(std::wstring_view first, std::wstring_view second);

// The pieces between the separators, empty ones included. They point into the text.
SHAREKIT_API std::vector<std::wstring_view> Split(std::wstring_view text, wchar_t separator);

inline bool Contains(std::wstring_view text, std::wstring_view part) { return text.find(part) != text.npos; }
