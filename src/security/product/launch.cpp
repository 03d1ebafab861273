#include "security/product/launch.h"

#include <sharekit/clock.h>
#include <sharekit/system.h>
#include <shellapi.h>

#include "security/product/installation.h"
#include "security/product/layout.h"
#include "security/system/environment.h"

namespace {

constexpr std::chrono::milliseconds kRtpStartWait = 500ms;
// ShellExecute answers an error code up to this, and something greater when it has succeeded.
constexpr INT_PTR kLastShellError = 32;

const char* Verb() { return Util::Sys::IsVista() ? "runas" : "open"; }

const char* MainProgramParameters(SentrelAction action) {
  switch (action) {
    case SentrelAction::Home: return "/FROM_Yuvo /TAB_HOME /ACT_NONE";
    case SentrelAction::VulnerabilityScan: return "/FROM_Yuvo /TAB_VUL /ACT_START";
    case SentrelAction::TrojanScan: return "/FROM_Yuvo /TAB_TROJAN /ACT_START";
    case SentrelAction::RtpPage: return "/FROM_Yuvo /TAB_RTP /ACT_START";
    case SentrelAction::Embedded: return "##parent=Yuvo2010";
    case SentrelAction::Upgrade: return "##parent=Yuvo2010&page=upgrade";
    default: return "/FROM_Yuvo";
  }
}

std::optional<CZvStringA> FindMainProgram() {
  const auto program = ReadProductRegString(Sentrel::kExeString);
  return program && FileExistsA(*program) ? program : std::nullopt;
}

bool Start(const CZvStringA& program, const char* parameters) {
  const HINSTANCE result = ShellExecuteA(nullptr, Verb(), program.c_str(), parameters, nullptr, SW_SHOW);
  return reinterpret_cast<INT_PTR>(result) > kLastShellError;
}

bool StartRtpProgram() {
  const auto folder = ReadProductFolder();
  if (!folder) return false;
  const CZvStringA program = *folder + Sentrel::kRtpFile;
  if (!FileExistsA(program)) return false;

  SHELLEXECUTEINFOA start{.cbSize = sizeof start,
                          .fMask = SEE_MASK_NOCLOSEPROCESS,
                          .lpVerb = Verb(),
                          .lpFile = program.c_str(),
                          .lpParameters = "-s",
                          .nShow = SW_SHOWNORMAL};
  if (!ShellExecuteExA(&start)) return false;
  if (const UniqueHandle process{start.hProcess}) WaitForSingleObject(process.Get(), kRtpStartWait.count());
  return true;
}

// The product expects the quotes even around a path without blanks. Backslashes in front of a quote count half.
CZvStringA QuotePath(const CZvStringA& path) {
  size_t closingBackslashes = 0;
  for (const char* at = path.c_str(); *at; at = CharNextA(at)) {
    closingBackslashes = *at == '\\' ? closingBackslashes + 1 : 0;
  }
  return '"' + path + CZvStringA(closingBackslashes, '\\') + '"';
}

}  // namespace

bool LaunchProduct(SentrelAction action) {
  const auto program = FindMainProgram();
  if (!program) return false;
  return action == SentrelAction::StartRtp ? StartRtpProgram() : Start(*program, MainProgramParameters(action));
}

bool StartTrojanScan(const CZvStringA& path) {
  // No file name holds a quote, but a path with one still "exists" when a later ".." cancels that part of it.
  if (path.size() > MAX_PATH || path.find('"') != path.npos || !FileExistsA(path)) return false;
  const auto program = FindMainProgram();
  return program && Start(*program, ("/TAB_TROJAN /ScanTask " + QuotePath(path)).c_str());
}
