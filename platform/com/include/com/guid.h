// GUIDs written as text and checked by the compiler, and the way to give an interface its id.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <cstdint>
#include <string_view>

namespace com {
namespace detail {

void MalformedGuid();  // Has no body: reaching it stops the compilation.

constexpr uint32_t ParseHex(std::string_view digits) {
  uint32_t value = 0;
  for (const char digit : digits) {
    const size_t nibble = std::string_view("0123456789abcdef").find(digit);
    if (nibble == std::string_view::npos) MalformedGuid();
    value = value << 4 | static_cast<uint32_t>(nibble);
  }
  return value;
}

}  // namespace detail

// Takes the form "01234567-89ab-cdef-0123-456789abcdef", in lower case.
consteval GUID Guid(std::string_view text) {
  if (text.size() != 36) detail::MalformedGuid();
  GUID guid{detail::ParseHex(text.substr(0, 8)),
            static_cast<WORD>(detail::ParseHex(text.substr(9, 4))),
            static_cast<WORD>(detail::ParseHex(text.substr(14, 4))),
            {}};
  for (size_t i = 0; i < 8; ++i) {
    guid.Data4[i] = static_cast<BYTE>(detail::ParseHex(text.substr((i < 2 ? 19 : 20) + 2 * i, 2)));
  }
  return guid;
}

}  // namespace com

// Makes __uuidof and IID_PPV_ARGS work for an interface. Goes right after its definition, outside any namespace.
#define COM_UUID(Interface, text)                       \
  template <>                                           \
  struct __mingw_uuidof_s<Interface> {                  \
    static constexpr IID __uuid_inst = com::Guid(text); \
  };                                                    \
  template <>                                           \
  constexpr const GUID& __mingw_uuidof<Interface>() {   \
    return __mingw_uuidof_s<Interface>::__uuid_inst;    \
  }                                                     \
  static_assert(__is_base_of(IUnknown, Interface))
