// Decides whether the login window recommends the security product, and counts and reports how that is received.
#pragma once

#include <sharekit/http_download.h>
#include <signdeck/sentrel_settings.h>

#include "services/component.h"

class CSentrelMgrSettingMgr : public Component<ISentrelMgrSettingMgr, ThreadingModel::Free>,
                              private CZvHttpDownloadSink {
 public:
  CSentrelMgrSettingMgr();
  ~CSentrelMgrSettingMgr() override;

  STDMETHODIMP GetSigndeckEnable(BOOL* promote) override;
  STDMETHODIMP GetSigndeckConfig(IUnknown** config) override;
  STDMETHODIMP AddFailCount(DWORD delta) override;
  STDMETHODIMP AddButtonReport(DWORD button) override;
  STDMETHODIMP SendButtonReport() override;

 private:
  CZvHttpDownload m_download;
};
