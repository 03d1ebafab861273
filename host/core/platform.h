// The platform of one process: while this lives, its core answers Util::Core::GetPlatformCore and offers the
// configuration and the saved accounts of the current profile.
#pragma once

#include <signdeck/config_service.h>

#include "host/core/account_service.h"
#include "host/core/core.h"

namespace host {

class Platform {
 public:
  Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  // Saves the configuration.
  ~Platform();

  Core& GetCore() const { return *m_core; }
  AccountService& GetAccounts() const { return *m_accounts; }

 private:
  CComPtr<Core> m_core;
  CComPtr<IZvConfigService> m_config;
  CComPtr<AccountService> m_accounts;
};

}  // namespace host
