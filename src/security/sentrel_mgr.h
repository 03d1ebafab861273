// The facade over the security product. It keeps no state: each call looks at the machine afresh.
#pragma once

#include <signdeck/sentrel_mgr.h>

#include "services/component.h"

class CSentrelMgr : public Component<ISentrelMgr, ThreadingModel::Free> {
 public:
  STDMETHODIMP GetSetupStatus(SentrelSetupStatus* status, BOOL verifySignatures) override;
  STDMETHODIMP GetRtpRunStatus(SentrelRtpStatus* status) override;
  STDMETHODIMP LaunchProduct(SentrelAction action) override;
  STDMETHODIMP GetProductVersion(wchar_t* buffer, UINT chars) override;
  STDMETHODIMP StartTrojanScan(const char* path) override;
  STDMETHODIMP GetStatusReport(SentrelStatusReport* record) override;
  STDMETHODIMP GetProtectionFlags(DWORD* mask) override;
  STDMETHODIMP GetTrayAutoRunStatus(SentrelAutoRunStatus* status) override;
  STDMETHODIMP GetProductBuild(DWORD* build) override;
};
