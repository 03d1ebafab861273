// The ids of the usage counters, for ReportById.
#pragma once

// The login panel and its settings card.
inline constexpr wchar_t ReportId8002858[] = L"0x8002858";
inline constexpr wchar_t ReportId8002859[] = L"0x8002859";
inline constexpr wchar_t ReportId800285a[] = L"0x800285a";
inline constexpr wchar_t ReportId800285b[] = L"0x800285b";
inline constexpr wchar_t ReportId800285c[] = L"0x800285c";
inline constexpr wchar_t ReportId800285d[] = L"0x800285d";
inline constexpr wchar_t ReportId800285e[] = L"0x800285e";
inline constexpr wchar_t ReportId800285f[] = L"0x800285f";
inline constexpr wchar_t ReportId8002860[] = L"0x8002860";
inline constexpr wchar_t ReportId8002861[] = L"0x8002861";

// Face login.
inline constexpr wchar_t ReportId80029d4[] = L"0x80029d4";
inline constexpr wchar_t ReportId80029d5[] = L"0x80029d5";
inline constexpr wchar_t ReportId80029d6[] = L"0x80029d6";
inline constexpr wchar_t ReportId80029d7[] = L"0x80029d7";
inline constexpr wchar_t ReportId80029d8[] = L"0x80029d8";
inline constexpr wchar_t ReportId80029d9[] = L"0x80029d9";
inline constexpr wchar_t ReportId80029da[] = L"0x80029da";
inline constexpr wchar_t ReportId80029db[] = L"0x80029db";
inline constexpr wchar_t ReportId80029dc[] = L"0x80029dc";
inline constexpr wchar_t ReportId80029dd[] = L"0x80029dd";
inline constexpr wchar_t ReportId80029de[] = L"0x80029de";
inline constexpr wchar_t ReportId80029df[] = L"0x80029df";
inline constexpr wchar_t ReportId80029e0[] = L"0x80029e0";
inline constexpr wchar_t ReportId80029e1[] = L"0x80029e1";
inline constexpr wchar_t ReportId80029e2[] = L"0x80029e2";

// QR-code login.
inline constexpr wchar_t ReportId8002fb0[] = L"0x8002fb0";
inline constexpr wchar_t ReportId8002fb1[] = L"0x8002fb1";
inline constexpr wchar_t ReportId8002fb2[] = L"0x8002fb2";
inline constexpr wchar_t ReportId8002fb3[] = L"0x8002fb3";
inline constexpr wchar_t ReportId8002fb4[] = L"0x8002fb4";
inline constexpr wchar_t ReportId8002fb5[] = L"0x8002fb5";
inline constexpr wchar_t ReportId8002fb6[] = L"0x8002fb6";
inline constexpr wchar_t ReportId8002fb7[] = L"0x8002fb7";
inline constexpr wchar_t ReportId8002fb8[] = L"0x8002fb8";
