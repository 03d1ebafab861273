// Counts what happens to the login banner, for the host's data report.
#pragma once

#include <com/guid.h>

inline constexpr DWORD kBannerReportId = 0x10001002;

// As a command of IHostCommandSink: report what waits in the file of usage records. OnLoginStateReport does the same.
inline constexpr int kHostCommandOpReport = 11;

struct ILoginDataReportMgr : IUnknown {
  STDMETHOD(BannerShowStart)() = 0;
  // Counts the whole seconds since the start; S_FALSE without one.
  STDMETHOD(BannerShowEnd)() = 0;
  STDMETHOD(BannerDownloaded)() = 0;
};
COM_UUID(ILoginDataReportMgr, "a34f6d18-9c05-4e72-b1d9-7e28c6f042a2");
