// The names under which the security product installs itself.
#pragma once

namespace Sentrel {

// Keys under HKEY_LOCAL_MACHINE.
inline constexpr char kProductKey[] = R"(Software\Ovantic\SentrelMgr)";
inline constexpr char kRtpServiceKey[] = R"(SYSTEM\CurrentControlSet\Services\SentrelRTP)";
inline constexpr char kDriverKey[] = R"(SYSTEM\CurrentControlSet\Services\OvsKSP)";

// Values of the product's key: its folder without a closing backslash, and the path of its main program.
inline constexpr char kInstallDir[] = "InstallDir";
inline constexpr char kExeString[] = "ExeString";

inline constexpr char kRtpService[] = "SentrelRTP";
inline constexpr char kDriverService[] = "OvsKSP";

// Files, to be appended to the product's folder.
inline constexpr char kOldUpdaterFile[] = R"(\SMUpdate\SentrelMgrUpdate.exe)";
inline constexpr char kUpdaterFile[] = R"(\SMUpdate\SentrelUpdate.exe)";
inline constexpr char kRtpFile[] = R"(\SentrelRTP.exe)";
inline constexpr char kTrayFile[] = R"(\SentrelTray.exe)";
inline constexpr char kMainFile[] = R"(\SentrelMgr.exe)";
inline constexpr char kLeakScanFile[] = R"(\SentrelLeakScan.exe)";
inline constexpr char kDriverFile[] = R"(\OvsKsp.sys)";

}  // namespace Sentrel
