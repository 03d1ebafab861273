// What face login asks of its host: two questions to the user, asked on cards over the panel, and a place for the
// password that was checked.
#pragma once

#include <com/object.h>
#include <signdeck/face_login.h>
#include <signhub/login_keeper.h>

#include "host/core/platform.h"

namespace host {

class FaceServices : public CComObjectRoot<>,
                     public IAgreementDialog,
                     public IAccountDeleteDialog,
                     public ISSOLoginKeeper {
 public:
  using Interfaces = InterfaceMap<IAgreementDialog, IAccountDeleteDialog, ISSOLoginKeeper>;

  // The terms are shown over the panel.
  static void RegisterWith(const Platform& platform, IWkFrame* panel);

  FaceServices(AccountService& accounts, IWkFrame* panel) : m_accounts(&accounts), m_panel(panel) {}

  STDMETHODIMP Run(LPCWSTR title, LPCWSTR content, POINT, HWND owner) override;
  STDMETHODIMP Ask(IWkFrame* owner, BOOL offerMessages, LPCWSTR account, DeleteChoice* choice) override;
  STDMETHODIMP RememberLogin(LPCWSTR account, IZvBuffer* digest) override;

 private:
  CComPtr<AccountService> m_accounts;
  CComPtr<IWkFrame> m_panel;
};

}  // namespace host
