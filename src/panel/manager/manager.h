// The object through which the host drives the login window, in the panel process and in every login process.
#pragma once

#include <signdeck/face_login.h>
#include <signdeck/login_main_frame.h>

#include "panel/manager/host_sink.h"
#include "panel/manager/window_placer.h"
#include "panel/processes/login_record.h"
#include "panel/processes/password_client.h"
#include "services/bus_sinks.h"
#include "services/component.h"

class CSigndeckMgr : public Component<ISigndeckMgr, ThreadingModel::Free> {
 public:
  CSigndeckMgr() { m_reportSink.Subscribe(); }
  void FinalRelease() { CloseMainFrame(); }

  STDMETHODIMP Initialize() override;
  STDMETHODIMP Uninitialize() override;

  STDMETHODIMP ShowSigndeck(DWORD, LPCWSTR account) override;
  STDMETHODIMP GetHostSink(ISigndeckHostSink** sink) override;
  STDMETHODIMP GetMainFrameEx(IWkFrame** frame, BOOL* found) override;
  STDMETHODIMP ShowSigndeckMulti() override;
  STDMETHODIMP IsMultiLoginAllowed(BOOL* allowed) override;
  STDMETHODIMP SetIfMultiLogin(BOOL multi) override;
  STDMETHODIMP GetMainFrame(IWkFrame** frame) override;
  STDMETHODIMP ShowMessage(LPCWSTR text) override;
  STDMETHODIMP QueryMainFrameRect(RECT* rect) override;
  STDMETHODIMP ShowWindowAnimated(IWkFrame* frame) override;
  STDMETHODIMP IsFaceLoginAccount(LPCWSTR account) override;
  STDMETHODIMP ShowFaceLogin(LPCWSTR account) override;
  STDMETHODIMP GetProcessFlag(DWORD* processId) override;

  // login_entries.cpp
  STDMETHODIMP InitSigndeck(LPCWSTR account) override;
  STDMETHODIMP LoginWithMultiLoginDataAndHideUI(LPCWSTR mappingName, int mappingLength, DWORD index) override;
  STDMETHODIMP LoginWithSelfHash() override;

 private:
  enum class Async { Close = 2 };

  struct Credential {
    CZvBuffer password;
    bool isQRTicket = false;
  };

  // Whether there is a main frame afterwards.
  bool CreateMainFrame(LPCWSTR account = nullptr);
  void ShowMainFrame();
  void CloseMainFrame();
  void OnCloseCallback(Async);

  HRESULT GetMainFrameWindow(HWND* window);
  HRESULT EnterLogining();
  HRESULT ShowDefaultPanel();
  HRESULT GetCurrentUin(DWORD* uin);
  void OnLoginStarting();
  HRESULT CollectReportFields(IReportItemCollector* collector);
  static void PreloadClient();

  // login_entries.cpp
  HRESULT LoginWithMultiLoginDataAndHideUI_Internal(int mappingLength, DWORD index);
  Credential TakeCredential(DWORD index);
  bool PrepareHiddenFrame();
  void Refuse(const CZvStringW& account, const CZvStringW& reason);

  CComPtr<ILoginMainFrame> m_spMainFrame;
  CComPtr<IFaceSigndeck> m_spFaceSigndeck;  // Never has a window.
  LoginRecord m_multiLoginInfo;
  COPPwdClient m_pwdClient;
  WindowPlacer m_placer;

  FrameEventBinder<CSigndeckMgr> m_frameEvents{this};
  AsyncCallbacks<Async> m_async{this, &CSigndeckMgr::OnCloseCallback};
  Subscription<ILoginStateSink> m_loginStateSink;
  Subscription<IReportFieldSink> m_reportSink{
      {.onCollectBitItems = {}, .onCollectByteItems = {this, &CSigndeckMgr::CollectReportFields}}};
  DelegateHolder<ISigndeckHostSink> m_hostSink{{
      .requestClose = [this] { m_async.Post(Async::Close); },
      .getMainFrameEx = {this, &CSigndeckMgr::GetMainFrameEx},
      .getMainFrameWindow = {this, &CSigndeckMgr::GetMainFrameWindow},
      .enterLogining = {this, &CSigndeckMgr::EnterLogining},
      .showDefaultPanel = {this, &CSigndeckMgr::ShowDefaultPanel},
      .isMultiLoginAllowed = {this, &CSigndeckMgr::IsMultiLoginAllowed},
      .getCurrentUin = {this, &CSigndeckMgr::GetCurrentUin},
  }};
};
