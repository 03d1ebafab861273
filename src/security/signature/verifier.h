// Verifies a file's Authenticode signature and tells who made it. A verdict is 1 for a good signature, else 0; a method
// fails only when it cannot come to one.
#pragma once

#include "security/signature/trust_api.h"
#include "security/system/ref_counted.h"

struct OvsSignerField {
  DWORD length;
  BYTE* data;
};

// The names are the certificate's display names, with their terminators.
struct OvsSignerInfo {
  OvsSignerField issuer;
  OvsSignerField subject;
  OvsSignerField serialNumber;
};

inline constexpr DWORD kCompareIssuer = 1;
inline constexpr DWORD kCompareSubject = 2;
inline constexpr DWORD kCompareSerialNumber = 4;

struct IOvsVerAndSig : OvsCOMIUnknown {
  STDMETHOD(Init)(DWORD reserved) = 0;
  STDMETHOD(Uninit)(DWORD reserved) = 0;
  // By the embedded signature, which may have expired. The flagged fields that `expected` has data for must match.
  STDMETHOD(VerifyFile)
  (const char* path, DWORD* verdict, DWORD compareFlags, const OvsSignerInfo* expected, BOOL checkCertificateTable) = 0;
  // A total size of 0 asks for the lengths only. Otherwise each field that has a buffer is filled; its length must say
  // on the way in how much the buffer holds.
  STDMETHOD(GetSignerInfo)(const char* path, OvsSignerInfo* info, DWORD* totalSize) = 0;
  STDMETHOD(Reserved1)(DWORD, DWORD, DWORD, DWORD, DWORD) = 0;
  STDMETHOD(Reserved2)(DWORD, DWORD, DWORD, DWORD) = 0;
  // By the system catalogue that lists the file or, when none does, by its embedded signature.
  STDMETHOD(VerifyByCatalog)(const char* path, DWORD* verdict) = 0;
};

class OvsVerAndSig : public IOvsVerAndSig {
 public:
  STDMETHODIMP Init(DWORD reserved) override;
  STDMETHODIMP Uninit(DWORD reserved) override;
  STDMETHODIMP VerifyFile(const char* path, DWORD* verdict, DWORD compareFlags, const OvsSignerInfo* expected,
                          BOOL checkCertificateTable) override;
  STDMETHODIMP GetSignerInfo(const char* path, OvsSignerInfo* info, DWORD* totalSize) override;
  STDMETHODIMP Reserved1(DWORD, DWORD, DWORD, DWORD, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP Reserved2(DWORD, DWORD, DWORD, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP VerifyByCatalog(const char* path, DWORD* verdict) override;

 protected:
  ~OvsVerAndSig() { OvsVerAndSig::Uninit(0); }

 private:
  // The trust provider's answer; empty when no catalogue lists the file.
  std::optional<LONG> VerifyCatalogMember(LPCWSTR path) const;

  std::optional<TrustApi> m_api;
  HCATADMIN m_catalogAdmin = nullptr;
};
