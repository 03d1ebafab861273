#include "framework/main_window.h"

#include <com/object.h>

#include "framework/controls.h"

namespace {

IWkWin* g_passwordControl = nullptr;

// Only the control holds this object, so the object also ends when the control is released without having closed.
class PasswordControlWatcher : public CComObjectRoot<>, public IWkElementSink {
 public:
  using Interfaces = InterfaceMap<IWkElementSink>;

  explicit PasswordControlWatcher(IWkWin* control) : m_control(control) {}
  ~PasswordControlWatcher() { Forget(); }

  STDMETHODIMP OnElementClosed(IWkElement*) override {
    Forget();
    return S_OK;
  }

 private:
  void Forget() {
    if (g_passwordControl == std::exchange(m_control, nullptr)) g_passwordControl = nullptr;
  }

  IWkWin* m_control;
};

}  // namespace

CComPtr<IWkFrame> GetMainPanel() {
  CComPtr<IWkFrame> panel;
  CallIfPresent(g_pMainFrame, &ILoginMainFrame::GetMainPanel, &panel);
  return panel;
}

void SetGlobalValue(IWkWin* control) {
  if (std::exchange(g_passwordControl, control) == control || !control) return;
  control->AddElementSink(CreateComObject<PasswordControlWatcher>(control));
}

IWkWin* GetGlobalValue() { return g_passwordControl; }

void CoverBanner(IWkWin* banner, bool covered) {
  CallIfPresent(banner, &IWkWin::SetAlpha, covered ? 0 : 255);
  RaiseFrameEvent(banner, kBannerCoverChanged, DataBag::Create().Set(kBannerCovered, covered));
}

void EnableLoginButton(bool enable) { EnableControl(FindChildControl<IWkButton>(g_pMainFrame, L"Login_Btn"), enable); }

void TakeOverFromLoginControls(IWkElement* dialog) {
  RaiseFrameEvent(dialog, WkEvent::kDialogOpened);
  CallIfPresent(g_pMainFrame, &ILoginMainFrame::EnableLoginEntry, FALSE);
}
