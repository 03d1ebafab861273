/*
 * Publishes the core only once its services are registered, and takes it back last.
 */
#include "host/core/platform.h"

#include "host/core/config_service.h"

namespace host {

Platform::Platform()
    : m_core(CreateComObject<Core>()),
      m_config(CreateComObject<ConfigService>()),
      m_accounts(CreateComObject<AccountService>()) {
  m_core->RegisterService<IZvConfigService>(m_config);
  m_core->RegisterService<IZvAccountService>(m_accounts);
  Util::Core::SetPlatformCore(m_core);
}

Platform::~Platform() {
  m_core->Shutdown();
  // Saved after the shutdown, so that settings changed while services are released are stored too.
  m_config->SaveAll();
  Util::Core::SetPlatformCore(nullptr);
}

}  // namespace host
