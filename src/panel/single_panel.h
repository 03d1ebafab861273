// The form for one account. The main frame drives its controls; the panel itself only carries the process's end of the
// talk between login processes, which lasts as long as the panel does.
#pragma once

#include "framework/frame_wrapper.h"
#include "panel/processes/ipc_bridge.h"
#include "services/command_line.h"

struct ISingleSigndeck : IWkFrame {
  STDMETHOD(Reserved1)(DWORD, DWORD) = 0;
  STDMETHOD(Reserved2)(DWORD, DWORD) = 0;
};
COM_UUID(ISingleSigndeck, "c7e1a940-52d8-4b17-8e63-0f9a2d4c5116");

class CSingleSigndeck : public FrameWrapper<ISingleSigndeck> {
 public:
  CSingleSigndeck() : m_bridge(HasCmdLineSwitch(L"SSOLogin") ? nullptr : LoginProcessIpcBridge::Acquire()) {}

  // The main frame notices by itself which controls a broken layout has left out.
  STDMETHODIMP OnCreate(IWkElement* parent, IZvData*) override {
    CreateFromXml(L"platformxtml:Signdeck2\\SingleSigndeck.xml|singlepanel", parent);
    return S_OK;
  }

  STDMETHODIMP Reserved1(DWORD, DWORD) override { return S_OK; }
  STDMETHODIMP Reserved2(DWORD, DWORD) override { return S_OK; }

 private:
  std::shared_ptr<LoginProcessIpcBridge> m_bridge;
};
