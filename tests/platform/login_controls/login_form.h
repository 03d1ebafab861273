// The real login form with a local password field, and a keyboard and a mouse that go through Windows' input queue.
#pragma once

#include <gmock/gmock.h>
#include <sharekit/file.h>
#include <wk/login_controls.h>
#include <wk/wk.h>

#include "framework/controls.h"
#include "framework/event_binder.h"
#include "framework/layout.h"
#include "host/core/platform.h"
#include "support/test_clock.h"

class LoginForm : public testing::Test {
 protected:
  void SetUp() override {
    m_window = CreateWkFrameFromLayout(L"platformxtml:Signdeck2\\LoginMainFrame.xml|MainPanelWnd", nullptr);
    const auto panel =
        CreateWkFrameFromLayout(L"platformxtml:Signdeck2\\LoginMainFrame.xml|MainPanel", Find(L"selfclient"));
    ASSERT_TRUE(CreateWkFrameFromLayout(L"platformxtml:Signdeck2\\SingleSigndeck.xml|singlepanel", panel));

    ASSERT_TRUE(FS::WriteAtomically(L"field.xml", AsBytes(R"(<Layouts><PwdCtrl name="Password"/></Layouts>)")));
    CComPtr<IWkElement> field;
    ASSERT_EQ(Util::Wk::RawCreateWkElementByXtml(L"field.xml|Password", &field, Find(L"pwd_parent"), L".\\"), S_OK);

    Hear(Find(L"Login_Btn"), WkEvent::kClick, L"sign in");
    m_window->SetPos(200, 100);
    m_window->ShowWindow(SW_SHOW);
    ASSERT_TRUE(PumpUntil([this] { return GetForegroundWindow() == GetWindowHandle(m_window); }));
  }

  void TearDown() override {
    m_events.UnbindAll();
    CloseControl(std::exchange(m_window, nullptr));
    EXPECT_EQ(Util::Wk::GetLiveObjectCount(), 0);
  }

  template <class Interface = IWkFrame>
  CComPtr<Interface> Find(LPCWSTR name) const {
    return FindChildControl<Interface>(m_window, name);
  }

  void Hear(IWkElement* control, UINT event, CZvStringW as) {
    m_events.Bind(control, event, [this, as] { m_heard.push_back(as); });
  }
  // Since the last call.
  std::vector<CZvStringW> Heard() { return std::exchange(m_heard, {}); }

  // The keys go down in this order, and up in the opposite one.
  static void Press(std::vector<WORD> keys) {
    for (const WORD key : keys) Inject({.type = INPUT_KEYBOARD, .ki = {.wVk = key}});
    std::ranges::reverse(keys);
    for (const WORD key : keys) Inject({.type = INPUT_KEYBOARD, .ki = {.wVk = key, .dwFlags = KEYEVENTF_KEYUP}});
  }

  static void Type(std::wstring_view text) {
    for (const wchar_t unit : text) {
      for (const DWORD up : {0, KEYEVENTF_KEYUP}) {
        Inject({.type = INPUT_KEYBOARD, .ki = {.wScan = unit, .dwFlags = KEYEVENTF_UNICODE | up}});
      }
    }
  }

  // In the middle of the element.
  static void Click(IWkElement* element) {
    const RECT rect = ReadValue(CComQIPtr<IWkWin>(element), &IWkWin::GetScreenRect);
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    Inject({.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTDOWN}});
    Inject({.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTUP}});
  }

  // The child at the first index, that child's at the second, and so on. A list or a bubble is its control's last.
  static CComPtr<IWkElement> ChildOf(CComPtr<IWkElement> element, std::initializer_list<int> path) {
    for (const int index : path) {
      CComPtr<IWkElement> child;
      if (element) element->GetChildAt(index, &child);
      element = child;
    }
    return element;
  }

  host::Platform m_platform;
  CComPtr<IWkFrame> m_window;
  FrameEventBinder<LoginForm> m_events{this};

 private:
  static void Inject(INPUT input) {
    SendInput(1, &input, sizeof input);
    PumpMessages();
  }

  std::vector<CZvStringW> m_heard;
};
