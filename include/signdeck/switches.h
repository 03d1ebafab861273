// The words on a client's command line that give the process its role. They are found as substrings, and are usually
// glued to the end of the login argument: "/MLogin:<mapping name>_<mapping length>_<account index>_SingleLogin".
#pragma once

inline constexpr wchar_t SwitchMLogin[] = L"/MLogin:";

inline constexpr wchar_t SwitchSingleLogin[] = L"_SingleLogin";  // Signs in the one account of a single panel.
inline constexpr wchar_t SwitchAutoLogin[] = L"_AutoLogin";
inline constexpr wchar_t SwitchRemPass[] = L"_RemPass";
inline constexpr wchar_t SwitchPreProcess[] = L"_PreProcess";  // The spare, started before there is a login for it.
inline constexpr wchar_t SwitchFaceLogin[] = L"_FaceLogin";
inline constexpr wchar_t SwitchQRLogin[] = L"_QRLogin";

// After the mapping name, this names the mutex that the panel holds until it hands the spare a login.
inline constexpr wchar_t GotoSLogin[] = L"GotoSLogin";
