// Fills named values into a template such as "$ACCOUNT$ is already signed in."
#pragma once

#include <sharekit/string.h>

#include <functional>
#include <map>

class SHAREKIT_API CFmtString {
 public:
  CFmtString& PropertyStr(std::wstring_view name, std::wstring_view value);
  CFmtString& PropertyDWord(std::wstring_view name, DWORD value);

  // One pass, so a value is never searched for placeholders. A name that has no value stays as it is written.
  CZvStringW DoFormat(std::wstring_view pattern) const;

 private:
  std::map<CZvStringW, CZvStringW, std::less<>> m_properties;
};
