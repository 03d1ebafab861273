// The login window's own layout, with the part of its window procedure that face login relies on.
#pragma once

#include "framework/controls.h"
#include "framework/layout.h"
#include "framework/window_subclass.h"
#include "modes/face/sso/sso_client.h"
#include "services/resources.h"

class TestWindow {
 public:
  TestWindow() { m_window->ShowWindow(SW_SHOW); }
  ~TestWindow() { m_window->Close(); }

  IWkFrame* Panel() const { return m_panel; }
  HWND Handle() const { return GetWindowHandle(m_window); }

 private:
  static CZvStringW Layout(LPCWSTR node) { return GetXtmlPath() + L"Signdeck2\\LoginMainFrame.xml|" + node; }

  static std::optional<LRESULT> Bridge(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA && IsSSOCheckPending()) ForwardSSOResult(reinterpret_cast<COPYDATASTRUCT*>(lParam));
    if (message == LoginIpc_FaceFrame) {
      FireFaceLoginEvent(FaceLoginEvents::UpdateView,
                         DataBag::Create().Set(FaceEventData::kFrame, wParam).Set(FaceEventData::kFrameLength, lParam));
    }
    return std::nullopt;
  }

  CComPtr<IWkFrame> m_window = CreateWkFrameFromLayout(Layout(L"MainPanelWnd"), nullptr);
  CComPtr<IWkFrame> m_panel = CreateWkFrameFromLayout(Layout(L"MainPanel"), FindChildControl(m_window, L"selfclient"));
  WindowSubclass m_bridge{Handle(), Bridge};
};
