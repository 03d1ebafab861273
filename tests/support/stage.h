// A window with a panel in it, for tests of what stands on a panel, and the user's hand on it.
#pragma once

#include <gtest/gtest.h>
#include <sharekit/timer.h>
#include <signdeck/events.h>

#include "framework/controls.h"
#include "framework/layout.h"
#include "host/core/platform.h"
#include "services/bus_sinks.h"
#include "support/test_clock.h"

class Stage : public testing::Test {
 protected:
  using EventIDs = SigndeckEvents::EventIDs;

  Stage() {
    m_window->ShowWindow(SW_SHOW);
    m_bus.Subscribe();
  }

  // Whatever a test has opened must go with the window.
  ~Stage() override {
    m_window->Close();
    m_panel.Reset();
    m_window.Reset();
    EXPECT_EQ(Util::Wk::GetLiveObjectCount(), 0);
  }

  template <class Interface = IWkFrame>
  CComPtr<Interface> Find(LPCWSTR name) const {
    return FindChildControl<Interface>(m_window, name);
  }

  template <class Interface = IWkFrame>
  static CComPtr<Interface> Add(IWkElement* parent, LPCWSTR name, RECT bounds,
                                CComPtr<Interface> element = Util::Wk::Create<Interface>()) {
    EXPECT_EQ(element->OnCreate(parent, nullptr), S_OK);
    element->SetName(name);
    element->SetBounds(bounds);
    return element;
  }

  CZvStringW TextOf(LPCWSTR name) const {
    if (const auto button = Find<IWkButton>(name)) return ReadText(button, &IWkButton::GetText);
    return ReadText(Find<IWkTextLabel>(name), &IWkTextLabel::GetText);
  }

  HWND Handle() const { return GetWindowHandle(m_window); }
  bool IsMasked() const { return Find(L"ModalFrame") != nullptr; }

  // With the pointer: in the middle of the control, or at a point of it.
  void Click(LPCWSTR name, std::optional<POINT> at = std::nullopt) const {
    const RECT rect = ReadValue(Find(name), &IWkWin::GetScreenRect);
    POINT point = at.value_or(POINT{(rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2});
    point = {rect.left + point.x, rect.top + point.y};
    ScreenToClient(Handle(), &point);
    SendMessageW(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    SendMessageW(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }

  void Press(UINT key) const { SendMessageW(Handle(), WM_KEYDOWN, key, 0); }

  // What the user does once the call that follows has entered its modal loop.
  void Meanwhile(std::function<void()> action) { m_user.SetTimeout(0ms, std::move(action)); }

  host::Platform m_platform;
  CComPtr<IWkFrame> m_window =
      CreateWkFrameFromLayout(L"platformxtml:Signdeck2\\LoginMainFrame.xml|MainPanelWnd", nullptr);
  CComPtr<IWkFrame> m_panel = Add(m_window, L"Panel", {0, 0, 388, 302});
  std::vector<EventIDs> m_announced;

 private:
  Subscription<ISigndeckEventSink> m_bus{
      {.onSigndeckEvent = [this](EventIDs id, IZvData*) { m_announced.push_back(id); }}};
  ScopedTimer m_user;
};
