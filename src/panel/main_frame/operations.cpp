// The small operations of ILoginMainFrame.

#include "panel/main_frame/main_frame.h"
#include "services/command_line.h"

STDMETHODIMP CLoginMainFrame::GetAssistantFrame(IWkFrame** frame) {
  if (!frame) return E_INVALIDARG;
  if (*frame) (*frame)->Release();
  return m_controls.assistantFrame.CopyTo(frame);
}

STDMETHODIMP CLoginMainFrame::GetLogoControl(IWkFrame** frame) {
  return frame ? m_controls.bannerPanel.CopyTo(frame) : E_INVALIDARG;
}

STDMETHODIMP CLoginMainFrame::SetLogo(LPCWSTR imagePath, LPCWSTR tip) {
  // The time on the screen goes on: it is the place's, whatever picture it shows.
  if (const auto& banner = m_controls.bannerPanel) {
    banner->SetImage(CreateWkImage(CZvStringW(AsView(imagePath))));
    banner->SetTooltip(tip);
  }
  return S_OK;
}

STDMETHODIMP CLoginMainFrame::GetMainPanel(IWkFrame** panel) { return m_pMainPanel.CopyTo(panel); }

STDMETHODIMP CLoginMainFrame::GetPasswordControl(IWkPwdCtrl** control) {
  return m_pPwdCtrl ? m_pPwdCtrl.CopyTo(control) : S_OK;
}

STDMETHODIMP CLoginMainFrame::ShowPasswordControl(BOOL show) {
  ShowControl(m_pPwdCtrl, show);
  return S_OK;
}

STDMETHODIMP CLoginMainFrame::FocusLoginInput() {
  CFwSigndeckBase::FocusLoginInput();
  return S_OK;
}

STDMETHODIMP CLoginMainFrame::RestoreLoginInput() {
  EnableControl(m_pLoginButton);
  // In the other modes the form is hidden, and the keyboard goes back to where it was.
  return m_nMode == LoginMode::Single ? FocusLoginInput() : S_OK;
}

STDMETHODIMP CLoginMainFrame::EnableLoginEntry(BOOL enable) {
  EnableControl(m_controls.settingButton, enable);
  if (enable) EnableControl(m_pLoginButton);
  ShowControl(m_controls.assistantFrame, enable);
  return S_OK;
}

STDMETHODIMP CLoginMainFrame::SetNewAccountHeadPath(LPCWSTR path) {
  m_accountForm.SetDefaultHeadPath(AsView(path));
  return S_OK;
}

STDMETHODIMP CLoginMainFrame::SetInitialAccount(LPCWSTR account) {
  m_strInitialAccount = AsView(account);
  return S_OK;
}

STDMETHODIMP CLoginMainFrame::LoadAccount(LPCWSTR account) {
  if (!m_pMainFrame) return E_FAIL;
  CFwSigndeckBase::LoadAccount(CZvStringW(AsView(account)));
  return S_OK;
}

STDMETHODIMP CLoginMainFrame::AutoLogin() {
  if (m_pMainFrame) CFwSigndeckBase::AutoLogin();
  return S_OK;
}

STDMETHODIMP CLoginMainFrame::SetLoginInfo(IZvData* info) { return CFwSigndeckBase::SetLoginInfo(info); }

STDMETHODIMP CLoginMainFrame::GetLoginInfo(IZvData** info) { return CFwSigndeckBase::GetLoginInfo(info); }

STDMETHODIMP CLoginMainFrame::GetAccountText(BSTR* account) { return ReturnText(account, m_strAccount, E_INVALIDARG); }

STDMETHODIMP CLoginMainFrame::GetTypedAccountNumber(int* number) {
  return ReturnValue(number, _wtoi(m_accountForm.Text().c_str()), E_INVALIDARG);
}

STDMETHODIMP CLoginMainFrame::GetCurrentUin(DWORD* uin) {
  return ReturnValue(uin, CFwSigndeckBase::GetCurrentUin(), E_INVALIDARG);
}

STDMETHODIMP CLoginMainFrame::GetAccountUin(DWORD* uin) { return ReturnValue(uin, m_dwUin, E_INVALIDARG); }

STDMETHODIMP CLoginMainFrame::GetAutoLoginSwitch(BOOL* present) {
  return ReturnValue(present, HasAutoLoginSwitch(), E_INVALIDARG);
}

STDMETHODIMP CLoginMainFrame::GetAutoLoginFlag(BOOL* autoLogin) {
  return ReturnValue(autoLogin, m_bAutoLogin, E_INVALIDARG);
}

STDMETHODIMP CLoginMainFrame::GetMode(LoginMode* mode) { return ReturnValue(mode, m_nMode, E_INVALIDARG); }

STDMETHODIMP CLoginMainFrame::SetChildIndex(DWORD index) {
  m_dwChildIndex = index;
  return S_OK;
}

STDMETHODIMP CLoginMainFrame::GetChildIndex(DWORD* index) { return ReturnValue(index, m_dwChildIndex, E_INVALIDARG); }

STDMETHODIMP CLoginMainFrame::Reserved1(DWORD, DWORD* zero) { return ReturnValue(zero, 0, E_INVALIDARG); }

STDMETHODIMP CLoginMainFrame::Reserved2(DWORD) { return S_OK; }
