// The arguments that give this process its role. The module keeps its own copy of them, because a spare takes on the
// argument of the login that it is handed.
#pragma once

#include <sharekit/string.h>
#include <signdeck/switches.h>

// The program's path comes first, or the login argument in a process that a panel has started.
std::vector<CZvStringW>& GetCmdLineArgs();

// Whether any argument contains the text, in exactly this case.
bool HasCmdLineSwitch(std::wstring_view text);
// Whether an argument after the first is "-word" or "/word", in any case.
bool HasCmdLineOption(std::wstring_view word);

inline bool HasSingleLoginSwitch() { return HasCmdLineSwitch(SwitchSingleLogin); }
inline bool HasAutoLoginSwitch() { return HasCmdLineSwitch(SwitchAutoLogin); }
inline bool HasRemPassSwitch() { return HasCmdLineSwitch(SwitchRemPass); }
inline bool HasFaceLoginSwitch() { return HasCmdLineSwitch(SwitchFaceLogin); }
inline bool HasQRLoginSwitch() { return HasCmdLineSwitch(SwitchQRLogin); }
inline bool HasPreProcessSwitch() { return HasCmdLineSwitch(SwitchPreProcess); }
// A spare, or the process of one account among several.
inline bool IsMLoginProcess() { return HasCmdLineSwitch(L"MLogin") && !HasSingleLoginSwitch(); }

// What marks a login argument, whatever follows it.
inline constexpr wchar_t kLoginArgumentMark[] = L"/MLogin";

// Whether a panel started this process, even if it has become a panel itself since.
inline bool WasStartedAsLoginProcess() { return Contains(GetCommandLineW(), kLoginArgumentMark); }

// The window of a running client that takes logins in place of new processes; null without the switch.
HWND GetYdwndSwitch();

// Replaces the first argument that contains the marker.
void PatchCmdLineArg(std::wstring_view text, std::wstring_view marker);
