#include "security/product/installation.h"

#include "security/product/layout.h"
#include "security/signature/verify_cache.h"
#include "security/system/environment.h"
#include "security/system/registry.h"

namespace {

constexpr char kRunKey[] = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Run)";
constexpr char kTrayRunValue[] = " SentrelTray";  // The blank belongs to the name.
constexpr DWORD kMaxVersionSize = 260;

// Either updater will do: it was renamed between versions.
bool EssentialFilesPass(const CZvStringA& folder, bool (*test)(const CZvStringA& path)) {
  return (test(folder + Sentrel::kOldUpdaterFile) || test(folder + Sentrel::kUpdaterFile)) &&
         test(folder + Sentrel::kRtpFile) && test(folder + Sentrel::kTrayFile);
}

}  // namespace

std::optional<CZvStringA> ReadProductRegString(const char* name) { return ReadRegString(Sentrel::kProductKey, name); }

std::optional<CZvStringA> ReadProductFolder() {
  auto folder = ReadProductRegString(Sentrel::kInstallDir);
  return folder && !folder->empty() ? folder : std::nullopt;
}

SentrelSetupStatus QuerySetupStatus(bool verifySignatures) {
  const auto folder = ReadProductFolder();
  if (!folder) return SentrelSetupStatus::NotInstalled;
  const bool intact =
      EssentialFilesPass(*folder, FileExistsA) && (!verifySignatures || EssentialFilesPass(*folder, VerifyFileSigned));
  return intact ? SentrelSetupStatus::Intact : SentrelSetupStatus::Damaged;
}

SentrelAutoRunStatus QueryTrayAutoRun() {
  const auto command = ReadRegString(kRunKey, kTrayRunValue);
  if (!command) return SentrelAutoRunStatus::NoEntry;
  const auto folder = ReadProductFolder();
  const bool fromProductFolder = folder && command->find(*folder + Sentrel::kTrayFile) != command->npos;
  return fromProductFolder ? SentrelAutoRunStatus::FromProductFolder : SentrelAutoRunStatus::Elsewhere;
}

std::optional<CZvStringW> ReadProductVersion() {
  return MachineKey(Sentrel::kProductKey).QueryWideText(L"Version", kMaxVersionSize);
}

DWORD ReadProductBuild() {
  const CZvStringW version = ReadProductVersion().value_or(L"");
  const auto parts = Split(version, L'.');
  return parts.size() > 2 ? _wtoi(CZvStringW(parts[2]).c_str()) : 0;
}
