// Tells the host which logo a place of the login window is to show.
#pragma once

#include <sharekit/data_bag.h>

// Numbers are decimal texts too.
namespace LogoEntry {
inline constexpr Key<CZvStringW> kId{L"Id"};
inline constexpr Key<CZvStringW> kTimeStamp{L"TimeStamp"};
inline constexpr Key<CZvStringW> kDownloadUrl{L"DownloadUrl"};
inline constexpr Key<CZvStringW> kFilePath{L"FilePath"};
inline constexpr Key<CZvStringW> kHashCode{L"HashCode"};    // The file's MD5, and its name in the cache.
inline constexpr Key<CZvStringW> kStartTime{L"StartTime"};  // The first day, as YYYYMMDD.
inline constexpr Key<CZvStringW> kEndTime{L"EndTime"};      // The day after the last.
inline constexpr Key<CZvStringW> kPrompt{L"Prompt"};
inline constexpr Key<CZvStringW> kLogoTip{L"LogoTip"};
inline constexpr Key<CZvStringW> kLinkUrl{L"LinkUrl"};
inline constexpr Key<CZvStringW> kDownloadUrlForFlash{L"DownloadUrlForFlash"};
inline constexpr Key<CZvStringW> kFilePathForFlash{L"FilePathForFlash"};
inline constexpr Key<CZvStringW> kHashCodeForFlash{L"HashCodeForFlash"};
}  // namespace LogoEntry

// The places.
namespace LogoSkin {
inline constexpr wchar_t kMini2012[] = L"login_mini_2012";
inline constexpr wchar_t kStandard2011[] = L"login_standard_2011";
inline constexpr wchar_t kLoginingTop[] = L"logining_top";
inline constexpr wchar_t kLoginingMid[] = L"logining_mid";
inline constexpr wchar_t kMini2013[] = L"login_mini_2013";
}  // namespace LogoSkin

// Sent through IReportExtension::OnReport when a downloaded logo is handed out.
inline constexpr wchar_t LogoShownReportId[] = L"6E1B42C7-0D53-4A98-B6F4-83A5D92C7E10";
inline constexpr wchar_t LoginingLogoShownReportId[] = L"6E1B42C7-0D53-4A98-B6F4-83A5D92C7E11";

struct INewLoginLogo : IUnknown {
  STDMETHOD(SetVipFlag)(DWORD flag) = 0;
  STDMETHOD(SetVipLevel)(WORD level) = 0;
  // Gives a LogoEntry: an announced logo that is ready, else the place's default. E_FAIL when it has neither.
  STDMETHOD(RunLogo)(BSTR skin, IZvData** logo) = 0;
};
COM_UUID(INewLoginLogo, "a34f6d18-9c05-4e72-b1d9-7e28c6f042a3");

// Made by the core of a host that has a Flash player. A logo's Flash file is fetched only if CheckFlash succeeds.
struct IFlashCheck : IUnknown {
  STDMETHOD(CheckFlash)() = 0;
};
COM_UUID(IFlashCheck, "a34f6d18-9c05-4e72-b1d9-7e28c6f042a4");
