// The user's side of the password guard: a question over the login window, which stays until the login has judged the
// answer. In the process of a single panel's login it shows nothing, because the panel does.
#pragma once

#include <com/object.h>
#include <signdeck/dialog_services.h>
#include <signdeck/ipc.h>
#include <wk/frame.h>

namespace host {

class GuardService : public CComObjectRoot<>, public IPwdGuardService {
 public:
  using Interfaces = InterfaceMap<IPwdGuardService>;

  void FinalRelease() { EndPwdGuard(); }

  STDMETHODIMP ShowEmkPicture(IZvBuffer* picture) override;
  STDMETHODIMP ChangeGuardType(IZvData* change) override;
  STDMETHODIMP EndPwdGuard() override;
  STDMETHODIMP AskPwdGuard(IZvData* scene, IZvData* question, IZvData*, BYTE*, IWkFrame* owner) override;
  STDMETHODIMP ShowVerifyFailed(IZvData*, IZvData* failure, BOOL* retry, IWkFrame*) override;
  STDMETHODIMP HandleLoginFailure(IZvData*, HWND) override;

 private:
  void AwaitAnswer(const CZvStringW& complaint);
  void OnOk();
  void OnCancel();
  void OnClosed();

  CComPtr<IWkFrame> m_dialog;
  HWND m_loginWindow = nullptr;
};

}  // namespace host
