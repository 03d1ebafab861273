#include "host/client/process_role.h"

#include <sharekit/convert.h>
#include <signdeck/switches.h>

#include <algorithm>

namespace host {

std::optional<Util::MultiLogin::Info> ParseLoginArgument(std::wstring_view argument) {
  constexpr std::wstring_view kPrefix = SwitchMLogin;
  if (!argument.starts_with(kPrefix)) return std::nullopt;

  const auto fields = Split(argument.substr(kPrefix.size()), L'_');
  if (fields.size() < 3 || fields[0].empty()) return std::nullopt;
  const auto length = Util::Convert::StringToDWord(fields[1]);
  const auto index = Util::Convert::StringToDWord(fields[2]);
  if (!length || *length > INT_MAX || !index || *index >= sMultiAccountLoginInfo::kGroups) return std::nullopt;
  return Util::MultiLogin::Info{CZvStringW(fields[0]), static_cast<int>(*length), *index};
}

std::optional<std::wstring_view> FindLoginArgument(std::span<const CZvStringW> arguments) {
  const auto found = std::ranges::find_if(arguments, [](const auto& text) { return text.starts_with(SwitchMLogin); });
  return found == arguments.end() ? std::nullopt : std::optional<std::wstring_view>(*found);
}

CZvStringW FindShownAccount(std::span<const CZvStringW> arguments) {
  const auto found =
      std::ranges::find_if(arguments, [](const auto& text) { return text.starts_with(kAccountArgument); });
  return found == arguments.end() ? CZvStringW() : CZvStringW(found->substr(kAccountArgument.size()));
}

bool HasNoAutoLoginArgument(std::span<const CZvStringW> arguments) {
  const std::wstring_view word = kNoAutoLoginArgument.substr(1);
  return std::ranges::any_of(arguments.subspan(std::min<size_t>(arguments.size(), 1)), [word](std::wstring_view text) {
    return (text.starts_with(L'/') || text.starts_with(L'-')) && EqualsNoCase(text.substr(1), word);
  });
}

bool IsSingleLoginProcess() { return Util::MultiLogin::GetIfLoginProcess() && Util::MultiLogin::GetIfSingleLogin(); }

}  // namespace host
