// The configuration of the product's account safe, "Vaultlet": its switches and the programs that it guards.
#pragma once

#include <sharekit/buffer.h>

#include <optional>

#include "security/stores/config_stores.h"
#include "security/system/critical_section.h"
#include "security/system/environment.h"

struct VaultletGlobalConfig {
  DWORD productOwn[3];
  DWORD enabled;
  DWORD productOwnTail;
};
static_assert(sizeof(VaultletGlobalConfig) == 20);

// Whether the pattern matches a program in the stored list, whose entries grew with the configuration's version.
bool ListsProtectedSoftware(ByteSpan entries, DWORD configVersion, std::string_view pattern);

struct IVaultletConfig : OvsCOMIUnknown {
  // Fails when the product's library file cannot be read; the store is usable all the same.
  STDMETHOD(Init)(DWORD reserved) = 0;
  STDMETHOD(Uninit)(DWORD reserved) = 0;
  // Gives the record last seen when the store is not asked or has no whole one.
  STDMETHOD(GetGlobalConfig)(BOOL fromStore, VaultletGlobalConfig* config) = 0;
  STDMETHOD(SetGlobalConfig)(VaultletGlobalConfig config) = 0;
  STDMETHOD_(BOOL, IsProtectedSoftware)(const char* pattern, BOOL* result) = 0;
};

// Holds a configuration, and keeps COM initialised for it from Init to Uninit.
struct IVaultletMgr : OvsCOMIUnknown {
  STDMETHOD(Init)(DWORD reserved) = 0;
  STDMETHOD(Uninit)(DWORD reserved) = 0;
  STDMETHOD(SetConfig)(IVaultletConfig* config) = 0;
};

class CVaultletConfig : public IVaultletConfig {
 public:
  STDMETHODIMP Init(DWORD reserved) override;
  STDMETHODIMP Uninit(DWORD reserved) override;
  STDMETHODIMP GetGlobalConfig(BOOL fromStore, VaultletGlobalConfig* config) override;
  STDMETHODIMP SetGlobalConfig(VaultletGlobalConfig config) override;
  STDMETHODIMP_(BOOL) IsProtectedSoftware(const char* pattern, BOOL* result) override;

 private:
  void Remember(const VaultletGlobalConfig& config);

  CComPtr<IConfigMgr> m_store;
  CCriticalSectionLock m_cacheLock;
  VaultletGlobalConfig m_cache{.productOwn = {1, 1, 1}};
};

class CVaultletMgr : public IVaultletMgr {
 public:
  STDMETHODIMP Init(DWORD reserved) override;
  STDMETHODIMP Uninit(DWORD reserved) override;
  STDMETHODIMP SetConfig(IVaultletConfig* config) override;

 private:
  std::optional<ComScope> m_com;
  CComPtr<IVaultletConfig> m_config;
};
