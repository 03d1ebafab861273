#include "security/stores/wildcard.h"

#include <optional>

#include "security/system/ansi_text.h"

namespace {

// Takes the pattern's next element off it if that accepts the character.
bool ConsumeElement(std::wstring_view& pattern, wchar_t character) {
  const size_t length = pattern.starts_with(L'|') ? 2 : 1;
  if (pattern.size() < length || (pattern.front() != L'?' && pattern[length - 1] != character)) return false;
  pattern.remove_prefix(length);
  return true;
}

bool Match(std::wstring_view pattern, std::wstring_view text) {
  // Only the last star ever needs to take more: what an earlier one could take, this one can.
  std::optional<std::wstring_view> afterStar;
  std::wstring_view retryText;
  while (!text.empty()) {
    if (pattern.starts_with(L'*')) {
      pattern.remove_prefix(1);
      afterStar = pattern;
      retryText = text;
    } else if (ConsumeElement(pattern, text.front())) {
      text.remove_prefix(1);
    } else if (afterStar) {
      retryText.remove_prefix(1);
      pattern = *afterStar;
      text = retryText;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of(L'*') == pattern.npos;
}

}  // namespace

bool MatchWildcard(std::string_view pattern, std::string_view text, bool caseSensitive) {
  // As UTF-16, because the second byte of a double-byte character may look like a bar or a letter.
  const auto prepare = [&](std::string_view ansi) {
    return caseSensitive ? AnsiToWide(ansi) : ToUpper(AnsiToWide(ansi));
  };
  return Match(prepare(pattern), prepare(text));
}
