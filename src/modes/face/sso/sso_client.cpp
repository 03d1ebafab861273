#include "modes/face/sso/sso_client.h"

#include <basekit/contact.h>
#include <basekit/version.h>
#include <fwbase/product.h>
#include <sharekit/convert.h>
#include <sharekit/system.h>
#include <signdeck/login_data.h>

#include "modes/face/account_store.h"
#include "modes/face/sso/locate_dll.h"
#include "services/accounts.h"
#include "services/client_version.h"
#include "services/log.h"

namespace {

constexpr BYTE kProtocolMainVersion = 80;
constexpr BYTE kProtocolSubVersion = 5;

std::optional<CSSOClient> g_client;
bool g_checkPending = false;

bool IsKnownService(SSOService service) {
  using enum SSOService;
  return service == CheckAccount || service == Refused || service == Confirmed || service == ConfirmedByCode ||
         service == ConfirmedByDevice;
}

AccountCheck ReadVerdict(const DataBag& answer) {
  if (answer.Get(SSOAnswer::kSucceeded)) return AccountCheck::Verified;
  const SSOError error = answer.Get(SSOAnswer::kError);
  const AccountCheck verdict = error == SSOError::TimeOut   ? AccountCheck::TimedOut
                               : error == SSOError::NotKept ? AccountCheck::NotKept
                                                            : AccountCheck::Refused;
  WriteLog(LogLevel::Detail, kFaceLog, L"SSoCheckAccount ret:%u nErrType%d", verdict, error);
  return verdict;
}

}  // namespace

bool CSSOClient::CheckAccount(const CZvStringW& account, const CZvBuffer& digest) {
  Init();
  if (!m_platform || digest.GetSize() < kPasswordDigestSize) return false;

  m_checkedAccount = account;
  // A new number even when no request goes out, so that no answer to an earlier one is taken for this one.
  ++m_request;
  const auto context = CreateContext();
  if (!context) return false;

  const DataBag parameters = CreateData()
                                 .Set(SSORequest::kLoginData, CreateData().Set(SSORequest::kRememberLogin, true))
                                 .Set(SSORequest::kRequest, m_request);
  context->CheckAccount(m_appHandle, m_accessKey.c_str(), SSOAccountKind::Text, account.c_str(),
                        SSOPasswordKind::Digest, CreateBuffer(digest.Bytes().first(kPasswordDigestSize)), parameters);
  return true;
}

void CSSOClient::OnCheckAccountResult(const COPYDATASTRUCT* message) {
  if (const auto verdict = message ? ReadAnswer(*message) : AccountCheck::Refused) {
    FireFaceLoginEvent(FaceLoginEvents::CheckAccountResult, DataBag::Create().Set(kAccountCheckResult, *verdict));
  }
}

void CSSOClient::SaveCheckedAccountRecord() const {
  if (m_checkedAccount.empty()) return;

  const DWORD uin = Util::Convert::StringToDWord(m_checkedAccount).value_or(0);
  // An address has no number here, and as a number it would be listed as "0".
  const AccountType type = uin ? Util::Account::GetAccountType(uin) : AccountType::Email;
  const bool isMember = Util::Contact::IsFlagValid(Util::Contact::GetSelfUin(), Util::Contact::kMemberFlag);
  SaveAccountRecord(uin,
                    DataBag::Create()
                        .Set(AccountRecord::kAccountValue, m_checkedAccount)
                        .Set(AccountRecord::kUin, uin)
                        .Set(AccountRecord::kAccountType, type)
                        .Set(AccountRecord::kNickName, m_checkedAccount)
                        .Set(AccountRecord::kIsMember, isMember)
                        .Set(AccountRecord::kAutoLogin, false)
                        .Set(AccountRecord::kState, GetFaceLoginAccountData(m_checkedAccount).value_or(kStatusOnline))
                        .Set(AccountRecord::kSuccessLandsLastTime, false));
}

void CSSOClient::Init() {
  if (m_platform) return;
  if (const auto path = LocateSSODll(GetCommonFilesFolder(), Util::Sys::GetExeDir(), L"Signhub.dll")) {
    Util::Com::CreateObjectFromDllFile(*path, CLSID_SSOPlatform, IID_PPV_ARGS(&m_platform));
  }
  if (!m_platform) return;

  const DataBag header = CreateData()
                             .Set(SSOHeader::kMainVersion, Version::GetMajorVer())
                             .Set(SSOHeader::kSubVersion, Version::GetMinorVer())
                             .Set(SSOHeader::kProtocolMainVersion, kProtocolMainVersion)
                             .Set(SSOHeader::kProtocolSubVersion, kProtocolSubVersion)
                             .Set(SSOHeader::kClientType, Version::GetClientType())
                             .Set(SSOHeader::kPubNo, Version::GetPubNo());
  DataBag result;
  m_platform->Initialize(GetCurrentProcessId(), Util::ProductConfig::GetOvanticProductName().c_str(), m_resultWindow,
                         GetClientVersionNumber(), header, &result);
  m_appHandle = result.Get(SSOInitResult::kAppHandle);
  m_accessKey = result.Get(SSOInitResult::kAccessKey);
}

CComPtr<ISSOContext> CSSOClient::CreateContext() const {
  CComPtr<ISSOContext> context;
  m_platform->CreateContext(m_appHandle, m_accessKey.c_str(), &context);
  return context;
}

DataBag CSSOClient::CreateData() const {
  DataBag data;
  m_platform->CreateData(&data);
  return data;
}

CComPtr<ISSOBuffer> CSSOClient::CreateBuffer(ByteSpan bytes) const {
  CComPtr<ISSOBuffer> buffer;
  if (SUCCEEDED(m_platform->CreateBuffer(&buffer))) buffer->Append(bytes.data(), bytes.size());
  return buffer;
}

std::optional<AccountCheck> CSSOClient::ReadAnswer(const COPYDATASTRUCT& message) const {
  const auto service = static_cast<SSOService>(message.dwData);
  if (!IsKnownService(service) || !m_platform || !message.lpData) return AccountCheck::Refused;

  const DataBag answer = CreateData();
  if (!answer || FAILED(answer->LoadFromBuffer(CreateBuffer(AsBytes(message.lpData, message.cbData))))) {
    return AccountCheck::Refused;
  }
  const CZvStringW account = answer.Get(SSOAnswer::kAccount);
  if (answer.Get(SSOAnswer::kRequest) != m_request || (!account.empty() && account != m_checkedAccount)) {
    return std::nullopt;
  }
  if (service == SSOService::CheckAccount) return ReadVerdict(answer);

  if (const auto context = CreateContext()) {
    context->HandleService(m_appHandle, m_accessKey.c_str(), answer.Get(SSOAnswer::kService), account.c_str());
  }
  return service == SSOService::Refused ? AccountCheck::Refused : AccountCheck::Verified;
}

bool StartFaceAccountCheck(HWND resultWindow, const CZvStringW& account, const CZvBuffer& digest) {
  if (digest.IsEmpty()) return false;
  // The platform is told its window once, and the host may have made a new login window since.
  if (!g_client || g_client->GetResultWindow() != resultWindow) g_client.emplace(resultWindow);
  return g_client->CheckAccount(account, digest);
}

void ForwardSSOResult(const COPYDATASTRUCT* message) {
  if (g_client) g_client->OnCheckAccountResult(message);
}

void SaveCheckedAccountRecord() {
  if (g_client) g_client->SaveCheckedAccountRecord();
}

void SetSSOCheckPending(bool pending) { g_checkPending = pending; }
bool IsSSOCheckPending() { return g_checkPending; }
