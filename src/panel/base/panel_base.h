// The login logic behind the main frame: the current account with its saved password and choices, the request that a
// login process makes of the client's login, and what the user is told of the result. It owns no window; the main
// frame gives it the controls.
#pragma once

#include <fwbase/scan_virus.h>
#include <signdeck/login_main_frame.h>

#include <map>

#include "framework/account_form.h"
#include "panel/base/usage_reports.h"
#include "services/bus_sinks.h"

// The account that this process is signing in.
inline CZvStringW g_strLoginAccount;
// Until a main frame has loaded its first account.
inline bool g_bFirstCreate = true;

class CFwSigndeckBase {
 protected:
  CFwSigndeckBase() {
    ReportPanelCreated();
    m_reportSink.Subscribe();
  }
  virtual ~CFwSigndeckBase() = default;

  // The bag holds LoginInfoData::kAccount.
  virtual void ShowAccountInfo(const DataBag& info) = 0;
  // A LoginFrameEvent; only the request comes with a bag.
  virtual void NotifyLoginStep(UINT step, const DataBag& request) = 0;
  virtual void NotifyAccountChanged() = 0;
  // Presses the login button for the loaded account.
  virtual void BeginLogin() = 0;
  // With its messages.
  virtual void OnAccountDeleted(const CZvStringW&) {}

  // accounts.cpp
  void LoadAccount(CZvStringW account);
  void LoadLastLoginAccount();
  // Each is true when it has begun an automatic login.
  bool LoadInitialAccount();
  bool AutoLogin();
  void ResetAccountFields();
  void ClearPasswordBuffers();
  DWORD GetCurrentUin() const;
  DataBag BuildLoginInfo() const;
  HRESULT GetLoginInfo(IZvData** info) const;
  HRESULT SetLoginInfo(const DataBag& info);

  // form.cpp
  void BindPanelEvents();
  void ReleasePanelControls();
  void FillAccountBox();
  void FocusLoginInput();
  // Tells the user what is wrong with the account, and empties the box.
  bool ValidateAccount();
  bool IsOptionChecked(WkOption option) const;
  WORD GetChosenStatus() const;
  // Dots for a saved password, which do not count as typing; without one, an empty field.
  void ShowSavedPassword();
  void OnPasswordEdited();
  void DeleteAccount(const DataBag& event);
  void ShowPanelMessage(const CZvStringW& text) const;

  // request.cpp. An empty password stands for the saved one.
  HRESULT LoginBeforeStart(const CZvStringW& account, IZvBuffer* password, WORD status, bool autoLogin,
                           bool isQRTicket);
  HRESULT StartPasswordlessLogin(const CZvStringW& account);

  // result.cpp
  void OnLoginResult(LoginResult code, const DataBag& failInfo);

  bool m_bRememberPwd = false;
  bool m_bAutoLogin = false;
  bool m_bLoginStarted = false;
  bool m_bReady = true;  // No request is waiting for its result.
  BYTE m_cSavedAccountCount = 0;
  CZvStringW m_strAccount;
  CZvStringW m_strInitialAccount;
  DWORD m_dwUin = 0;
  WORD m_wStatus = 0;
  CZvBuffer m_bufPwd;  // A saved record, a digest or what stands in for one, or a QR ticket.
  CZvBuffer m_bufPwdHashOne;

  ILoginMainFrame* m_pMainFrame = nullptr;  // The derived object, while its form exists.
  CComPtr<IWkFrame> m_pMainPanel;
  CComPtr<IWkPwdCtrl> m_pPwdCtrl;
  CComPtr<IWkOptionCtrl> m_pOptionCtrl;
  CComPtr<IWkButton> m_pLoginButton;
  AccountForm m_accountForm{{
      .loadAccount = {this, &CFwSigndeckBase::LoadAccount},
      .deleteItem = {this, &CFwSigndeckBase::DeleteAccount},
      .textChanged = {this, &CFwSigndeckBase::DismissMessages},
  }};

  void DismissMessages() const;

 private:
  enum class Async { FocusInput = 6, HandOverRequest = 7, ShowUpdatePrompt = 10 };

  struct Choices {
    bool autoLogin;
    bool rememberPwd;
  };

  struct Failure;

  HRESULT ApplyLoginInfo(const DataBag& info);
  bool AutoLoginAccount(const DataBag& record);
  void LoadSavedLoginData(const DataBag& record);
  void LoadSavedPassword();
  void SetChosenStatus(WORD status);

  void OnOptionChecked(bool& choice, const DataBag& event);
  void OnScanVirusEvent(ScanState state);
  void EnableLoginControls(bool enable);
  void OnAsyncCallback(Async id);

  void StartLogin(PasswordType type, bool autoLogin);
  void ReportMissingImCore();
  void PostLoginRequest(PasswordType type);

  void OnLoginSucceed();
  void ResumeAfterLoginResult();
  bool ShowFailureDetails(Failure& failure, const DataBag& failInfo);
  void ShowFailureText(const CZvStringW& text);
  void ForgetPassword();
  void ActivatePassword();

  bool m_bAutoLoginPending = false;
  // What the user has ticked for each account since the panel opened; it counts for more than what is saved.
  std::map<CZvStringW, Choices> m_accountChoices;
  DataBag m_pRequest;
  CZvStringW m_strFailText;

  CScanVirus m_scanVirus{[this](ScanState state) { OnScanVirusEvent(state); }};
  FrameEventBinder<CFwSigndeckBase> m_binder{this};
  AsyncCallbacks<Async> m_baseCallbacks{this, &CFwSigndeckBase::OnAsyncCallback};
  Subscription<IReportFieldSink> m_reportSink{{
      .onCollectBitItems = CollectBitReportItems,
      .onCollectByteItems =
          [this](IReportItemCollector* collector) {
            return CollectByteReportItems(collector, {m_cSavedAccountCount, m_wStatus, m_bRememberPwd, m_bAutoLogin});
          },
  }};
};
