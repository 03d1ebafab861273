// Windows' trust and certificate functions, bound at run time so that the DLL loads without them.
#pragma once

#include <sharekit/handle.h>

#include <wincrypt.h>
#include <wintrust.h>

#include <mscat.h>

#include <optional>

struct TrustApi {
  // Empty unless both libraries load and have every function.
  static std::optional<TrustApi> Load();

  UniqueModule wintrust;
  decltype(::WinVerifyTrust)* WinVerifyTrust;
  decltype(::CryptCATAdminAcquireContext)* CryptCATAdminAcquireContext;
  decltype(::CryptCATAdminReleaseContext)* CryptCATAdminReleaseContext;
  decltype(::CryptCATAdminCalcHashFromFileHandle)* CryptCATAdminCalcHashFromFileHandle;
  decltype(::CryptCATAdminEnumCatalogFromHash)* CryptCATAdminEnumCatalogFromHash;
  decltype(::CryptCATAdminReleaseCatalogContext)* CryptCATAdminReleaseCatalogContext;
  decltype(::CryptCATCatalogInfoFromContext)* CryptCATCatalogInfoFromContext;

  UniqueModule crypt32;
  decltype(::CryptQueryObject)* CryptQueryObject;
  decltype(::CryptMsgGetParam)* CryptMsgGetParam;
  decltype(::CryptMsgClose)* CryptMsgClose;
  decltype(::CertFindCertificateInStore)* CertFindCertificateInStore;
  decltype(::CertFreeCertificateContext)* CertFreeCertificateContext;
  decltype(::CertCloseStore)* CertCloseStore;
  decltype(::CertGetNameStringA)* CertGetNameStringA;
};
