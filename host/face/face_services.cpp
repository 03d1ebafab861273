#include "host/face/face_services.h"

#include <basekit/account.h>
#include <directory/directory.h>
#include <sharekit/fmt_string.h>
#include <sharekit/string_bundle.h>

#include "host/face/question_card.h"
#include "host/login/saved_password.h"

namespace host {

void FaceServices::RegisterWith(const Platform& platform, IWkFrame* panel) {
  const auto services = CreateComObject<FaceServices>(platform.GetAccounts(), panel);
  platform.GetCore().RegisterService<IAgreementDialog>(services);
  platform.GetCore().RegisterService<IAccountDeleteDialog>(services);
  platform.GetCore().RegisterService<ISSOLoginKeeper>(services);
}

// The card stands over the panel whatever the window that asks, and the place that it wishes for is its own.
STDMETHODIMP FaceServices::Run(LPCWSTR title, LPCWSTR content, POINT, HWND) {
  return AskOnCard(m_panel, {.title = CZvStringW(AsView(title)), .text = CZvStringW(AsView(content))}) ? S_OK : E_ABORT;
}

STDMETHODIMP FaceServices::Ask(IWkFrame* owner, BOOL offerMessages, LPCWSTR account, DeleteChoice* choice) {
  const auto confirm = [&](LPCWSTR question) {
    const CZvStringW text =
        CFmtString().PropertyStr(L"ACCOUNT", AsView(account)).DoFormat(ZvStringBundle::LoadStringW(question));
    return AskOnCard(
        owner,
        {.title = ZvStringBundle::LoadStringW(L"platform:FaceHost_DeleteTitle"), .text = text, .yesFirst = false});
  };
  if (!confirm(L"platform:FaceHost_DeleteQuestion")) return ReturnValue(choice, DeleteChoice::None);
  const bool withMessages = offerMessages && confirm(L"platform:FaceHost_DeleteMessages");
  return ReturnValue(choice, withMessages ? DeleteChoice::AccountAndMessages : DeleteChoice::Account);
}

// Each save writes whatever an earlier one could not, so the last says whether all of it is stored.
STDMETHODIMP FaceServices::RememberLogin(LPCWSTR account, IZvBuffer* digest) {
  const auto entry = FindDirectoryAccount(AsView(account));
  if (!entry) return E_FAIL;

  // Only the directory knows the number behind an address, and the account's name and picture.
  const bool isEmail = Util::Misc::IsEmailAccount(account);
  m_accounts->SaveAccountRecord(
      entry->uin, DataBag::Create()
                      .Set(AccountRecord::kAccountValue, account)
                      .Set(AccountRecord::kAccountType, isEmail ? AccountType::Email : AccountType::Number)
                      .Set(AccountRecord::kNickName, entry->nickName)
                      .Set(AccountRecord::kHeadFile, Util::Misc::GetHeadFile100(entry->headPicture)));
  return RememberPassword(*m_accounts, entry->uin, AsBytes(digest)) ? S_OK : E_FAIL;
}

}  // namespace host
