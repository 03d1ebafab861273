#include "host/face/face_services.h"

#include <basekit/account.h>
#include <directory/directory.h>
#include <fwutil/message_box.h>
#include <sharekit/fmt_string.h>
#include <sharekit/string_bundle.h>

#include "host/login/saved_password.h"

namespace host {

void FaceServices::RegisterWith(const Platform& platform) {
  const auto services = CreateComObject<FaceServices>(platform.GetAccounts());
  platform.GetCore().RegisterService<IAgreementDialog>(services);
  platform.GetCore().RegisterService<IAccountDeleteDialog>(services);
  platform.GetCore().RegisterService<ISSOLoginKeeper>(services);
}

STDMETHODIMP FaceServices::Run(LPCWSTR title, LPCWSTR content, POINT, HWND owner) {
  return Util::Misc::MessageBoxExByHwnd(owner, AsView(content), AsView(title), MB_YESNO) == IDYES ? S_OK : E_ABORT;
}

STDMETHODIMP FaceServices::Ask(IWkFrame* owner, BOOL offerMessages, LPCWSTR account, DeleteChoice* choice) {
  const auto confirm = [&](LPCWSTR question) {
    const CZvStringW text =
        CFmtString().PropertyStr(L"ACCOUNT", AsView(account)).DoFormat(ZvStringBundle::LoadStringW(question));
    return Util::Misc::MessageBoxW(owner, text, ZvStringBundle::LoadStringW(L"platform:FaceHost_DeleteTitle"),
                                   MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) == IDYES;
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
