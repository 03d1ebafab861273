// Texts that name a few accounts at once, such as those that a list of several has left out.
#pragma once

#include <sharekit/fmt_string.h>

#include <span>

#include "services/resources.h"

inline CZvStringW JoinTexts(std::span<const CZvStringW> texts, std::wstring_view separator) {
  CZvStringW joined;
  for (const CZvStringW& text : texts) {
    if (!joined.empty()) joined += separator;
    joined += text;
  }
  return joined;
}

// The text of `oneKey` for a single account, of `severalKey` for more; either names them in its ACCOUNTS placeholder.
inline CZvStringW FormatNamingAccounts(std::span<const CZvStringW> accounts, LPCWSTR oneKey, LPCWSTR severalKey) {
  return CFmtString()
      .PropertyStr(L"ACCOUNTS", JoinTexts(accounts, L", "))
      .DoFormat(LoadPlatformString(accounts.size() == 1 ? oneKey : severalKey));
}
