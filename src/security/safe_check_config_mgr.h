// The options of the client's safety check, which live in "EnvirConf.ini" in the shared miscellaneous folder.
#pragma once

#include <signdeck/sentrel_settings.h>

#include "services/component.h"

class CSafeCheckConfigMgr : public Component<ISafeCheckConfigMgr, ThreadingModel::Free> {
 public:
  STDMETHODIMP WriteScanOpt(DWORD mode) override;
  STDMETHODIMP ReadScanOpt(DWORD* mode) override;
  STDMETHODIMP WriteLastSettingDate(DWORD value) override;
  STDMETHODIMP ReadLastSettingDate(DWORD* value) override;
  STDMETHODIMP ReadFirstOpenSigndeck(DWORD* value) override;
  STDMETHODIMP WriteFirstOpenSigndeck(DWORD value) override;
};
