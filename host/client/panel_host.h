// The client as the login panel sees it: the services through which the panel starts a login, learns of its state,
// cancels it and ends the process.
#pragma once

#include <signdeck/host_services.h>
#include <signdeck/login_main_frame.h>
#include <signdeck/signdeck_mgr.h>

#include "host/core/core.h"
#include "host/login/login.h"

namespace host {

class PanelHost : public CComObjectRoot<>,
                  public IPanelHostService,
                  public IImCoreService,
                  public IAppService,
                  public ILoginWindowService,
                  public ILoginWindow,
                  public IAccountModeService,
                  public ILogoConfigService,
                  public IWkEventListener {
 public:
  using Interfaces = InterfaceMap<IPanelHostService, IImCoreService, IAppService, ILoginWindowService, ILoginWindow,
                                  IAccountModeService, ILogoConfigService, IWkEventListener>;
  using SignedIn = std::function<void(const CZvStringW& account)>;

  // `onSignedIn` is called once the panel and its process have been told.
  PanelHost(Login& login, SignedIn onSignedIn) : m_login(login), m_onSignedIn(std::move(onSignedIn)) {}

  void RegisterWith(Core& core);

  STDMETHODIMP SetLoginFrame(IWkFrame* frame) override;
  STDMETHODIMP SetMultiLoginActive(BOOL active) override;
  STDMETHODIMP NotifyLoginCancelled() override;
  STDMETHODIMP QueryState(DWORD* state) override;
  STDMETHODIMP EndApplication() override;
  STDMETHODIMP GetLoginWindow(ILoginWindow** window) override;
  STDMETHODIMP NotifyPanelExit() override;
  STDMETHODIMP ShowLoginWindow(BOOL show) override;
  STDMETHODIMP SetAccountMode(DWORD mode) override;
  STDMETHODIMP OnEvent(UINT eventId, IWkElement* sender, IZvData* request) override;

 private:
  void Report(const CZvStringW& account, const Verdict& verdict);

  Login& m_login;
  SignedIn m_onSignedIn;
  CComPtr<ILoginMainFrame> m_frame;
};

// The login window of this process, through the panel manager; empty when there is none.
CComPtr<ILoginMainFrame> GetLoginFrame();

}  // namespace host
