// The frame of an application's main window.
#pragma once

#include "core/control.h"

namespace wk {

// The modes are its window's, so they can only be set while it is open.
class MainFrame : public Control<IWkMainFrame> {
 public:
  using Interfaces = Control::Interfaces::With<IWkFlipHost>;

  STDMETHODIMP GetFlipMode(BOOL* on) override { return ReturnValue(on, HostWindow() && HostWindow()->FlipMode()); }
  STDMETHODIMP SetFlipMode(BOOL on) override {
    if (!HostWindow()) return E_FAIL;
    HostWindow()->SetFlipMode(on);
    return S_OK;
  }
  STDMETHODIMP SetIdleMode(BOOL idle) override {
    if (!HostWindow()) return E_FAIL;
    HostWindow()->SetBusy(!idle);
    return S_OK;
  }
};

}  // namespace wk
