#include "host/login/saved_password.h"

#include <sharekit/handle.h>
#include <wincrypt.h>

namespace host {
namespace {

DATA_BLOB AsBlob(ByteSpan bytes) { return {static_cast<DWORD>(bytes.size()), const_cast<BYTE*>(bytes.data())}; }

// Both directions take the same arguments.
template <class Function>
CZvBuffer Transform(Function* transform, DWORD uin, ByteSpan bytes) {
  DATA_BLOB input = AsBlob(bytes), entropy = AsBlob(BytesOf(uin)), output{};
  if (!transform(&input, nullptr, &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) return {};

  const UniqueLocal<BYTE*> owner(output.pbData);
  CZvBuffer result(AsBytes(output.pbData, output.cbData));
  SecureZeroMemory(output.pbData, output.cbData);
  return result;
}

}  // namespace

bool RememberPassword(AccountService& accounts, DWORD uin, ByteSpan digest) {
  const CZvBuffer record = Transform(CryptProtectData, uin, digest);
  return !record.IsEmpty() &&
         SUCCEEDED(accounts.SetSavedLoginData(uin, DataBag::Create().Set(SavedLoginData::kSavedPassword, record)));
}

bool ForgetPassword(AccountService& accounts, DWORD uin) { return SUCCEEDED(accounts.SetSavedLoginData(uin, {})); }

CZvBuffer UnprotectDigest(DWORD uin, ByteSpan record) { return Transform(CryptUnprotectData, uin, record); }

}  // namespace host
