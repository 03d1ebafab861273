// Completing a half-typed account from the saved ones.
#pragma once

#include <sharekit/string.h>

#include <algorithm>
#include <optional>

// The first saved account that equals the text or, when `complete` allows it, begins with it.
inline std::optional<CZvStringW> MatchSavedAccount(const std::vector<CZvStringW>& saved, std::wstring_view text,
                                                   bool complete) {
  const auto match = std::ranges::find_if(
      saved, [&](const CZvStringW& account) { return complete ? account.starts_with(text) : account == text; });
  return match == saved.end() ? std::nullopt : std::optional(*match);
}

inline CZvStringW TrimLeadingZeros(std::wstring_view text) {
  return CZvStringW(text.substr(std::min(text.find_first_not_of(L'0'), text.size())));
}
