/*
 * Checks that keys typed in the login form reach a password edit owned by another thread, in
 * order, also when the keyboard has gone back to the form in between. The peer runs its own
 * message loop; its handle is atomic and its text is guarded by a mutex, since the test's thread
 * reads both. The peer acts in its own time, so the test pumps messages until the expected state
 * is there.
 */
#include <wk/pwd_client.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "login_form.h"

namespace {

// The edit of the process that signs in, reduced to a window of another thread that keeps the characters it gets. The
// field shares its thread's input with it all the same.
class PeerEdit {
 public:
  PeerEdit() {
    m_thread = std::thread([this] { Run(); });
    while (!m_window.load()) std::this_thread::yield();
  }
  ~PeerEdit() {
    // Posted, because only the thread that made a window can destroy it. WM_CLOSE leads to
    // WM_QUIT, which ends the loop and lets join return.
    PostMessageW(m_window, WM_CLOSE, 0, 0);
    m_thread.join();
  }

  HWND Window() const { return m_window; }
  std::wstring Typed() const {
    const std::scoped_lock lock(m_typing);
    return m_typed;
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<PeerEdit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
      case WM_CHAR: {
        const std::scoped_lock lock(self->m_typing);
        self->m_typed += static_cast<wchar_t>(wParam);
        return 0;
      }
      case WM_CLOSE: DestroyWindow(window); return 0;
      case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    switch (static_cast<WkPwdRequest>(message)) {
      // SW_SHOWNA shows the window without activating it, so the form stays the active one.
      case WkPwdRequest::SetHidden: ShowWindow(window, wParam ? SW_HIDE : SW_SHOWNA); return 0;
      case WkPwdRequest::SetFocus: SetFocus(window); return 0;
      default: return DefWindowProcW(window, message, wParam, lParam);
    }
  }

  void Run() {
    const WNDCLASSW description{.lpfnWndProc = Procedure, .lpszClassName = L"PeerEdit"};
    RegisterClassW(&description);
    const HWND window =
        CreateWindowExW(WS_EX_TOOLWINDOW, L"PeerEdit", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Published last: the constructor waits for it, and from then on WM_CHAR may come, which needs
    // the pointer set above.
    m_window = window;
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // Lets the next PeerEdit register the class again.
    UnregisterClassW(L"PeerEdit", nullptr);
  }

  std::atomic<HWND> m_window = nullptr;
  mutable std::mutex m_typing;
  std::wstring m_typed;
  std::thread m_thread;
};

class PasswordProxy : public LoginForm {
 protected:
  void SetUp() override {
    LoginForm::SetUp();
    Find(L"Test")->Close();
    CComPtr<IWkElement> proxy;
    ASSERT_EQ(Build(R"(<PwdProxy name="Test"/>)", Find(L"pwd_parent"), proxy), S_OK);
    ASSERT_EQ(CComQIPtr<IWkPwdHost>(proxy)->SetClientWindow(m_peer.Window()), S_OK);
  }

  void TearDown() override {
    // The proxy goes first, while the form is there to find it in and the peer's window still
    // lives.
    Find(L"Test")->Close();
    LoginForm::TearDown();
  }

  bool PeerHasKeyboard() const { return GetFocus() == m_peer.Window(); }

  TestClock m_clock;
  PeerEdit m_peer;
};

TEST_F(PasswordProxy, AKeyThatComesWhileAClickIsAwaitedGoesOnToTheEdit) {
  Find<IWkComboBox>(L"Account_Cbx")->SetFocus();
  Press({VK_TAB});
  ASSERT_TRUE(PumpUntil([this] { return PeerHasKeyboard(); }));
  Press({'S'});

  // As the window manager does when it activates the window late: the keyboard comes back, and no click follows.
  SetFocus(GetWindowHandle(m_window));
  PumpMessages();
  ASSERT_FALSE(PeerHasKeyboard());
  // The form has the keyboard now, so this key must be passed on, and arrive ahead of the E.
  Press({'M'});
  Press({'E'});
  EXPECT_TRUE(PeerHasKeyboard());
  EXPECT_TRUE(PumpUntil([this] { return m_peer.Typed() == L"sme"; })) << testing::PrintToString(m_peer.Typed());
}

}  // namespace
