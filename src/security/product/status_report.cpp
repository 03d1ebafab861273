#include "security/product/status_report.h"

#include <sharekit/handle.h>
#include <sharekit/system.h>
#include <shlobj.h>

#include "security/machine_id/seq_id_generator.h"
#include "security/product/installation.h"
#include "security/product/layout.h"
#include "security/product/versions.h"
#include "security/signature/verify_cache.h"
#include "security/system/claimed_file.h"
#include "security/system/environment.h"
#include "security/system/registry.h"

namespace {

ReportAnswer Answer(bool yes) { return yes ? ReportAnswer::Yes : ReportAnswer::No; }

ReportAnswer HasValue(const char* key, const char* name) { return Answer(ReadRegString(key, name).has_value()); }

ReportFileState CheckProductFile(const char* name, const CZvStringA& folder) {
  const CZvStringA path = folder + name;
  if (!FileExistsA(path)) return ReportFileState::Missing;
  return VerifyFileSigned(path) ? ReportFileState::Signed : ReportFileState::NotVerified;
}

void CollectFileStates(SentrelStatusReport& record, const CZvStringA& folder) {
  record.mainFile = CheckProductFile(Sentrel::kMainFile, folder);
  record.leakScanFile = CheckProductFile(Sentrel::kLeakScanFile, folder);
  record.trayFile = CheckProductFile(Sentrel::kTrayFile, folder);
  record.rtpFile = CheckProductFile(Sentrel::kRtpFile, folder);
  record.driverFile = CheckProductFile(Sentrel::kDriverFile, folder);
}

ReportAutoRun TrayAutoRun() {
  switch (QueryTrayAutoRun()) {
    case SentrelAutoRunStatus::FromProductFolder: return ReportAutoRun::FromProductFolder;
    case SentrelAutoRunStatus::NoEntry: return ReportAutoRun::NoEntry;
    default: return ReportAutoRun::Elsewhere;
  }
}

void CollectServiceSetup(SentrelServiceSetup& setup, const char* key) {
  if (const auto start = ReadRegDword(key, "Start")) setup.start = LOWORD(*start);
  if (const auto type = ReadRegDword(key, "Type")) setup.type = LOWORD(*type);
}

void CollectServices(SentrelStatusReport& record) {
  record.rtpHasImagePath = HasValue(Sentrel::kRtpServiceKey, "ImagePath");
  CollectServiceSetup(record.rtpService, Sentrel::kRtpServiceKey);
  record.driverHasImagePath = HasValue(Sentrel::kDriverKey, "ImagePath");
  CollectServiceSetup(record.driverService, Sentrel::kDriverKey);
  record.driverHasAutostart = HasValue(Sentrel::kDriverKey, "autostart");
  record.driverHasInstallDir = HasValue(Sentrel::kDriverKey, Sentrel::kInstallDir);
}

void CollectFileVersions(SentrelStatusReport& record, const std::optional<CZvStringA>& folder) {
  const auto versionOf = [&](const char* name) -> uint64_t {
    if (!folder) return 0;
    Tolvlib::CFileVersionInfo info;
    info.Create((*folder + name).c_str());
    return info.GetFileVersion64();
  };
  record.rtpVersion = versionOf(Sentrel::kRtpFile);
  record.trayVersion = versionOf(Sentrel::kTrayFile);
  record.mainVersion = versionOf(Sentrel::kMainFile);
  record.driverVersion = versionOf(Sentrel::kDriverFile);
}

void CollectProcesses(SentrelStatusReport& record) {
  const auto processes = Util::Sys::ListProcesses();
  const auto runs = [&](std::wstring_view name) {
    return Answer(std::ranges::any_of(processes, [&](const auto& entry) { return EqualsNoCase(entry.exeName, name); }));
  };
  record.trayRuns = runs(L"SentrelTray.exe");
  record.rtpRuns = runs(L"SentrelRTP.exe");
}

// The file is a message from the product, to be passed on once and whole; a later report takes what is half-written.
void ConsumeReportFile(SentrelStatusReport& record) {
  const CZvStringW folder = GetSpecialFolder(CSIDL_COMMON_APPDATA, /*create=*/false);
  const CZvStringW path = folder + LR"(\Ovantic\SentrelMgr\SMReport.dat)";
  if (folder.empty()) return;
  // One that the product is still writing cannot be claimed, and waits for the next report.
  const ClaimedFile file(path);
  const auto content = file.Read(sizeof record.report);
  if (!content) return;
  record.reportSize = static_cast<WORD>(content->size());
  std::ranges::copy(*content, record.report);
  file.Delete();
}

}  // namespace

bool CollectStatusReport(SentrelStatusReport& record) {
  GetSeqIdBytes(record.machineId);

  const CZvStringA version = ReadProductRegString("Version").value_or("");
  record.productVersion = ParseDottedVersion(version);
  record.hasVersion = Answer(!version.empty());
  record.hasExeString = HasValue(Sentrel::kProductKey, Sentrel::kExeString);

  const auto folder = ReadProductFolder();
  record.hasInstallDir = Answer(folder.has_value());
  if (folder) CollectFileStates(record, *folder);

  record.trayAutoRun = TrayAutoRun();
  CollectServices(record);
  CollectFileVersions(record, folder);
  CollectProcesses(record);
  ConsumeReportFile(record);
  return record.hasInstallDir == ReportAnswer::Yes || record.rtpRuns == ReportAnswer::Yes;
}
