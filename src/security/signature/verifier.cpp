#include "security/signature/verifier.h"

#include <sharekit/convert.h>
#include <softpub.h>

#include <array>
#include <vector>

#include "security/signature/certificate_table.h"
#include "security/system/ansi_text.h"

namespace {

constexpr size_t kMaxPathLength = 519;
constexpr DWORD kMaxCatalogHashSize = 100;

struct SignerValue {
  DWORD compareFlag;
  OvsSignerField OvsSignerInfo::*field;
  CZvBuffer bytes;
};
using Signer = std::array<SignerValue, 3>;

std::optional<CZvStringW> WidePath(const char* path) {
  CZvStringW wide = AnsiToWide(path);
  if (wide.size() > kMaxPathLength) return std::nullopt;
  return wide;
}

LONG AskTrustProvider(const TrustApi& api, WINTRUST_DATA question) {
  GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
  question.cbStruct = sizeof question;
  question.dwUIChoice = WTD_UI_NONE;
  return api.WinVerifyTrust(nullptr, &action, &question);
}

LONG VerifyEmbeddedSignature(const TrustApi& api, const CZvStringW& path, DWORD providerFlags) {
  WINTRUST_FILE_INFO file{.cbStruct = sizeof file, .pcwszFilePath = path.c_str()};
  return AskTrustProvider(api, {.fdwRevocationChecks = WTD_REVOKE_NONE,
                                .dwUnionChoice = WTD_CHOICE_FILE,
                                .pFile = &file,
                                .dwProvFlags = providerFlags});
}

CZvBuffer DisplayName(const TrustApi& api, PCCERT_CONTEXT certificate, DWORD flags) {
  const auto ask = [&](char* out, DWORD room) {
    return api.CertGetNameStringA(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, flags, nullptr, out, room);
  };
  CZvStringA name(ask(nullptr, 0), '\0');
  ask(name.data(), static_cast<DWORD>(name.size()));
  return CZvBuffer(AsBytes(name));
}

std::optional<Signer> ReadSigner(const TrustApi& api, const CZvStringW& path) {
  HCERTSTORE store = nullptr;
  HCRYPTMSG message = nullptr;
  if (!api.CryptQueryObject(CERT_QUERY_OBJECT_FILE, path.c_str(), CERT_QUERY_CONTENT_FLAG_PKCS7_SIGNED_EMBED,
                            CERT_QUERY_FORMAT_FLAG_BINARY, 0, nullptr, nullptr, nullptr, &store, &message, nullptr)) {
    return std::nullopt;
  }
  const ScopeExit close([&] {
    api.CertCloseStore(store, 0);
    api.CryptMsgClose(message);
  });

  DWORD size = 0;
  if (!api.CryptMsgGetParam(message, CMSG_SIGNER_INFO_PARAM, 0, nullptr, &size)) return std::nullopt;
  // The record is followed by the data that it points to.
  std::vector<CMSG_SIGNER_INFO> signer(size / sizeof(CMSG_SIGNER_INFO) + 1);
  if (!api.CryptMsgGetParam(message, CMSG_SIGNER_INFO_PARAM, 0, signer.data(), &size)) return std::nullopt;

  const CERT_INFO wanted{.SerialNumber = signer.front().SerialNumber, .Issuer = signer.front().Issuer};
  const PCCERT_CONTEXT certificate = api.CertFindCertificateInStore(store, X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, 0,
                                                                    CERT_FIND_SUBJECT_CERT, &wanted, nullptr);
  if (!certificate) return std::nullopt;
  const ScopeExit release([&] { api.CertFreeCertificateContext(certificate); });

  const CRYPT_INTEGER_BLOB& serial = certificate->pCertInfo->SerialNumber;
  return Signer{{
      {kCompareSerialNumber, &OvsSignerInfo::serialNumber, CZvBuffer(AsBytes(serial.pbData, serial.cbData))},
      {kCompareIssuer, &OvsSignerInfo::issuer, DisplayName(api, certificate, CERT_NAME_ISSUER_FLAG)},
      {kCompareSubject, &OvsSignerInfo::subject, DisplayName(api, certificate, 0)},
  }};
}

bool IsExpectedSigner(const Signer& signer, DWORD compareFlags, const OvsSignerInfo& expected) {
  return std::ranges::all_of(signer, [&](const SignerValue& value) {
    const auto [length, data] = expected.*value.field;
    return !(compareFlags & value.compareFlag) || !data ||
           std::ranges::equal(value.bytes.Bytes(), AsBytes(data, length));
  });
}

}  // namespace

STDMETHODIMP OvsVerAndSig::Init(DWORD) {
  if (m_api) return S_OK;
  auto api = TrustApi::Load();
  if (!api || !api->CryptCATAdminAcquireContext(&m_catalogAdmin, nullptr, 0)) return E_FAIL;
  m_api = std::move(api);
  return S_OK;
}

STDMETHODIMP OvsVerAndSig::Uninit(DWORD) {
  if (!m_api) return E_FAIL;
  m_api->CryptCATAdminReleaseContext(std::exchange(m_catalogAdmin, nullptr), 0);
  m_api.reset();
  return S_OK;
}

STDMETHODIMP OvsVerAndSig::VerifyFile(const char* path, DWORD* verdict, DWORD compareFlags,
                                      const OvsSignerInfo* expected, BOOL checkCertificateTable) {
  if (!m_api || !path || !verdict) return E_FAIL;
  const auto widePath = WidePath(path);
  if (!widePath) return E_FAIL;
  if (checkCertificateTable && !CheckPeCertificateTable(path)) return ReturnValue(verdict, 0);

  // An installed product outlives the certificate that it was signed with.
  const LONG trust = VerifyEmbeddedSignature(*m_api, *widePath, WTD_SAFER_FLAG | WTD_REVOCATION_CHECK_NONE);
  if (trust != ERROR_SUCCESS && trust != CERT_E_EXPIRED) return ReturnValue(verdict, 0);
  if (compareFlags == 0 || !expected) return ReturnValue(verdict, 1);

  const auto signer = ReadSigner(*m_api, *widePath);
  return signer ? ReturnValue(verdict, IsExpectedSigner(*signer, compareFlags, *expected)) : E_FAIL;
}

STDMETHODIMP OvsVerAndSig::GetSignerInfo(const char* path, OvsSignerInfo* info, DWORD* totalSize) {
  if (!m_api || !path || !info || !totalSize) return E_FAIL;
  const auto widePath = WidePath(path);
  const auto signer = widePath ? ReadSigner(*m_api, *widePath) : std::nullopt;
  if (!signer) return E_FAIL;

  const bool lengthsOnly = *totalSize == 0;
  DWORD total = 0;
  for (const SignerValue& value : *signer) {
    OvsSignerField& field = info->*value.field;
    if (!lengthsOnly && field.data) {
      if (field.length < value.bytes.GetSize()) return E_FAIL;
      std::ranges::copy(value.bytes.Bytes(), field.data);
    }
    field.length = static_cast<DWORD>(value.bytes.GetSize());
    total += sizeof field.length + field.length;
  }
  return ReturnValue(totalSize, total);
}

STDMETHODIMP OvsVerAndSig::VerifyByCatalog(const char* path, DWORD* verdict) {
  if (!path || !verdict) return S_FALSE;
  if (!m_api) return E_FAIL;
  const CZvStringW widePath = AnsiToWide(path);
  const auto byCatalog = VerifyCatalogMember(widePath.c_str());
  const LONG trust = byCatalog ? *byCatalog : VerifyEmbeddedSignature(*m_api, widePath, WTD_SAFER_FLAG);
  return ReturnValue(verdict, trust == ERROR_SUCCESS);
}

std::optional<LONG> OvsVerAndSig::VerifyCatalogMember(LPCWSTR path) const {
  const UniqueHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  BYTE hash[kMaxCatalogHashSize];
  DWORD hashSize = sizeof hash;
  if (!file || !m_api->CryptCATAdminCalcHashFromFileHandle(file.Get(), &hashSize, hash, 0)) return std::nullopt;

  const HCATINFO catalog = m_api->CryptCATAdminEnumCatalogFromHash(m_catalogAdmin, hash, hashSize, 0, nullptr);
  if (!catalog) return std::nullopt;
  const ScopeExit release([&] { m_api->CryptCATAdminReleaseCatalogContext(m_catalogAdmin, catalog, 0); });
  CATALOG_INFO catalogInfo{.cbStruct = sizeof catalogInfo};
  if (!m_api->CryptCATCatalogInfoFromContext(catalog, &catalogInfo, 0)) return std::nullopt;

  const CZvStringW tag = ToUpper(Util::Encode::Encode16(AsBytes(hash, hashSize)));
  WINTRUST_CATALOG_INFO member{.cbStruct = sizeof member,
                               .pcwszCatalogFilePath = catalogInfo.wszCatalogFile,
                               .pcwszMemberTag = tag.c_str(),
                               .pcwszMemberFilePath = path};
  return AskTrustProvider(
      *m_api, {.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN, .dwUnionChoice = WTD_CHOICE_CATALOG, .pCatalog = &member});
}
