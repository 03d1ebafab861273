// The PC-security product SentrelMgr as a host sees it: is it installed and intact, does its real-time protection (RTP)
// run, and how to start it. Calls block while they read the registry, walk processes or verify signatures.
#pragma once

#include <com/guid.h>

#include <cstddef>

enum class SentrelSetupStatus : DWORD { Intact = 0, NotInstalled = 1, Damaged = 2 };
enum class SentrelRtpStatus : DWORD { InOrder = 0, NotInOrder = 1 };
enum class SentrelAutoRunStatus : DWORD { FromProductFolder = 0, NoEntry = 1, Elsewhere = 2 };

// Any other value starts the main program without choosing a page.
enum class SentrelAction : int {
  Home = 0,
  VulnerabilityScan = 1,
  TrojanScan = 2,
  StartRtp = 3,
  RtpPage = 4,
  Embedded = 5,
  Upgrade = 6,
};

// Zero in any of these is a field that was not written.
enum class ReportAnswer : BYTE { Yes = 1, No = 2 };
enum class ReportFileState : BYTE { Signed = 1, Missing = 2, NotVerified = 3 };
enum class ReportAutoRun : BYTE { FromProductFolder = 1, NoEntry = 2, Elsewhere = 3 };

#pragma pack(push, 1)
struct SentrelServiceSetup {
  WORD start;
  WORD type;
};

// Hand it in zeroed: a field that cannot be found out is left alone. A version is four 16-bit parts, major on top.
struct SentrelStatusReport {
  BYTE machineId[16];
  UINT64 productVersion;
  ReportAnswer hasExeString;
  ReportAnswer hasInstallDir;
  ReportAnswer hasVersion;
  ReportFileState mainFile;
  ReportFileState leakScanFile;
  ReportFileState trayFile;
  ReportFileState rtpFile;
  ReportFileState driverFile;
  SentrelServiceSetup rtpService;
  SentrelServiceSetup driverService;
  ReportAnswer rtpHasImagePath;
  ReportAnswer driverHasImagePath;
  ReportAnswer driverHasAutostart;
  ReportAnswer driverHasInstallDir;
  BYTE reserved1;
  ReportAnswer trayRuns;
  ReportAnswer rtpRuns;
  ReportAutoRun trayAutoRun;
  UINT64 rtpVersion;
  UINT64 trayVersion;
  UINT64 mainVersion;
  UINT64 driverVersion;
  BYTE reserved2[16];
  WORD reportSize;
  BYTE report[256];
};
#pragma pack(pop)
static_assert(sizeof(SentrelStatusReport) == 354 && offsetof(SentrelStatusReport, rtpVersion) == 48);

// Every method answers S_OK or E_FAIL. The interface's id is also the id of the platform service.
struct ISentrelMgr : IDispatch {
  STDMETHOD(GetSetupStatus)(SentrelSetupStatus* status, BOOL verifySignatures) = 0;
  STDMETHOD(GetRtpRunStatus)(SentrelRtpStatus* status) = 0;
  STDMETHOD(LaunchProduct)(SentrelAction action) = 0;
  // The text is cut to fit and always terminated.
  STDMETHOD(GetProductVersion)(wchar_t* buffer, UINT chars) = 0;
  // Has the product scan one file or folder, whose path may have up to 260 bytes.
  STDMETHOD(StartTrojanScan)(const char* path) = 0;
  // Also consumes the product's report file. Fails, with the record filled, when there is no sign of the product.
  STDMETHOD(GetStatusReport)(SentrelStatusReport* record) = 0;
  // Bit 0: the product's account safe guards the client. Bits 1 to 4: the product's protection switches.
  STDMETHOD(GetProtectionFlags)(DWORD* mask) = 0;
  // Fails when there is no entry.
  STDMETHOD(GetTrayAutoRunStatus)(SentrelAutoRunStatus* status) = 0;
  // The third part of the version, or 0. Never fails.
  STDMETHOD(GetProductBuild)(DWORD* build) = 0;
};
COM_UUID(ISentrelMgr, "a34f6d18-9c05-4e72-b1d9-7e28c6f042b0");
