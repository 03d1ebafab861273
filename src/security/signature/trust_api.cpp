#include "security/signature/trust_api.h"

#include <com/class_factory.h>

#include "security/system/environment.h"

namespace {

template <class Function>
bool Bind(Function*& function, const UniqueModule& library, const char* name) {
  function = FindExport<Function>(library.Get(), name);
  return function != nullptr;
}

}  // namespace

std::optional<TrustApi> TrustApi::Load() {
  TrustApi api{.wintrust = LoadSystemLibrary(L"Wintrust.dll"), .crypt32 = LoadSystemLibrary(L"Crypt32.dll")};
  const bool complete =
      Bind(api.WinVerifyTrust, api.wintrust, "WinVerifyTrust") &&
      Bind(api.CryptCATAdminAcquireContext, api.wintrust, "CryptCATAdminAcquireContext") &&
      Bind(api.CryptCATAdminReleaseContext, api.wintrust, "CryptCATAdminReleaseContext") &&
      Bind(api.CryptCATAdminCalcHashFromFileHandle, api.wintrust, "CryptCATAdminCalcHashFromFileHandle") &&
      Bind(api.CryptCATAdminEnumCatalogFromHash, api.wintrust, "CryptCATAdminEnumCatalogFromHash") &&
      Bind(api.CryptCATAdminReleaseCatalogContext, api.wintrust, "CryptCATAdminReleaseCatalogContext") &&
      Bind(api.CryptCATCatalogInfoFromContext, api.wintrust, "CryptCATCatalogInfoFromContext") &&
      Bind(api.CryptQueryObject, api.crypt32, "CryptQueryObject") &&
      Bind(api.CryptMsgGetParam, api.crypt32, "CryptMsgGetParam") &&
      Bind(api.CryptMsgClose, api.crypt32, "CryptMsgClose") &&
      Bind(api.CertFindCertificateInStore, api.crypt32, "CertFindCertificateInStore") &&
      Bind(api.CertFreeCertificateContext, api.crypt32, "CertFreeCertificateContext") &&
      Bind(api.CertCloseStore, api.crypt32, "CertCloseStore") &&
      Bind(api.CertGetNameStringA, api.crypt32, "CertGetNameStringA");
  if (!complete) return std::nullopt;
  return api;
}
