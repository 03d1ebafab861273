#include "services/command_line.h"

#include <sharekit/handle.h>
#include <shellapi.h>

#include <algorithm>

namespace {

std::vector<CZvStringW> SplitCommandLine() {
  int count = 0;
  const UniqueLocal<LPWSTR*> arguments(CommandLineToArgvW(GetCommandLineW(), &count));
  return {arguments.Get(), arguments.Get() + (arguments ? count : 0)};
}

CZvStringW* FindArgument(std::wstring_view part) {
  auto& arguments = GetCmdLineArgs();
  const auto found = std::ranges::find_if(arguments, [part](const auto& argument) { return Contains(argument, part); });
  return found == arguments.end() ? nullptr : &*found;
}

}  // namespace

std::vector<CZvStringW>& GetCmdLineArgs() {
  static std::vector<CZvStringW> arguments = SplitCommandLine();
  return arguments;
}

bool HasCmdLineSwitch(std::wstring_view text) { return FindArgument(text) != nullptr; }

bool HasCmdLineOption(std::wstring_view word) {
  const auto& arguments = GetCmdLineArgs();
  return !arguments.empty() && std::any_of(arguments.begin() + 1, arguments.end(), [word](std::wstring_view argument) {
    return (argument.starts_with(L'-') || argument.starts_with(L'/')) && EqualsNoCase(argument.substr(1), word);
  });
}

HWND GetYdwndSwitch() {
  constexpr std::wstring_view kSwitch = L"/ydwnd=";
  const CZvStringW* argument = FindArgument(kSwitch);
  if (!argument) return nullptr;
  return static_cast<HWND>(LongToHandle(_wtoi(argument->c_str() + argument->find(kSwitch) + kSwitch.size())));
}

void PatchCmdLineArg(std::wstring_view text, std::wstring_view marker) {
  if (CZvStringW* argument = FindArgument(marker)) *argument = text;
}
