#include "security/sentrel_mgr.h"

#include "security/product/installation.h"
#include "security/product/launch.h"
#include "security/product/protection_flags.h"
#include "security/product/rtp_state.h"
#include "security/product/status_report.h"

namespace {

HRESULT ResultOf(bool succeeded) { return succeeded ? S_OK : E_FAIL; }

}  // namespace

STDMETHODIMP CSentrelMgr::GetSetupStatus(SentrelSetupStatus* status, BOOL verifySignatures) {
  return status ? ReturnValue(status, QuerySetupStatus(verifySignatures)) : E_FAIL;
}

STDMETHODIMP CSentrelMgr::GetRtpRunStatus(SentrelRtpStatus* status) {
  return status ? ReturnValue(status, QueryRtpRunStatus()) : E_FAIL;
}

STDMETHODIMP CSentrelMgr::LaunchProduct(SentrelAction action) { return ResultOf(::LaunchProduct(action)); }

STDMETHODIMP CSentrelMgr::GetProductVersion(wchar_t* buffer, UINT chars) {
  const auto version = ReadProductVersion();
  if (!buffer || chars == 0 || !version) return E_FAIL;
  buffer[version->copy(buffer, chars - 1)] = L'\0';
  return S_OK;
}

STDMETHODIMP CSentrelMgr::StartTrojanScan(const char* path) { return ResultOf(path && ::StartTrojanScan(path)); }

STDMETHODIMP CSentrelMgr::GetStatusReport(SentrelStatusReport* record) {
  return ResultOf(record && CollectStatusReport(*record));
}

STDMETHODIMP CSentrelMgr::GetProtectionFlags(DWORD* mask) {
  if (!mask) return E_FAIL;
  const auto flags = QueryProtectionFlags();
  *mask = flags.value_or(0);
  return ResultOf(flags.has_value());
}

STDMETHODIMP CSentrelMgr::GetTrayAutoRunStatus(SentrelAutoRunStatus* status) {
  if (!status) return E_FAIL;
  *status = QueryTrayAutoRun();
  return ResultOf(*status != SentrelAutoRunStatus::NoEntry);
}

STDMETHODIMP CSentrelMgr::GetProductBuild(DWORD* build) { return ReturnValue(build, ReadProductBuild(), S_OK); }
