#include "login/password_proxy.h"

#include "login/bubble.h"

namespace wk {
namespace {

constexpr UINT kSettleCallback = 1;
constexpr auto kClickWait = 150ms;

}  // namespace

void PasswordProxy::OnOpened() {
  m_edit->ApplyStyle(L"PasswordReplica");
  PasswordControl::OnOpened();
  HostWindow()->Root()->AddSink(this);
}

void PasswordProxy::OnClosing() {
  if (Element* root = HostWindow() ? HostWindow()->Root() : nullptr) root->RemoveSink(this);
  m_remote.reset();
  m_clickWait.Stop();
  ZvTimer::EraseAsyncCallback(this, ZvTimer::kAllIds);
}

STDMETHODIMP PasswordProxy::SetClientWindow(HWND window) {
  if (!IsOpen() || !IsWindow(window)) return E_INVALIDARG;
  if (m_remote && m_remote->IsAlive() && m_remote->Window() == window) return S_FALSE;

  m_remote.reset();
  m_remote = std::make_shared<RemoteEdit>(window, WindowHandle());
  m_remoteEnabled = true;
  // Whatever was typed went with the last process.
  ShowMask(m_maskLength);
  OnPresenceChanged();
  return S_OK;
}

STDMETHODIMP PasswordProxy::SetFocus() {
  // Entering afresh would select what the user is typing.
  const bool alreadyThere = HoldsFocus() && m_remote && m_remote->HasKeyboard();
  return alreadyThere ? S_OK : PasswordControl::SetFocus();
}

STDMETHODIMP PasswordProxy::ShowMask(int length) {
  m_maskLength = length;
  if (const auto remote = m_remote) remote->Ask(WkPwdRequest::SetMask, length);
  return PasswordControl::ShowMask(length);
}

STDMETHODIMP PasswordProxy::GetFilledFlag(BOOL* filled) {
  const auto remote = m_remote;
  return ReturnValue(filled, m_maskLength > 0 || (remote && remote->Ask(WkPwdRequest::HasPassword)));
}

STDMETHODIMP PasswordProxy::OnFrameNotify(IWkElement*, tagBaseArg* message, BOOL* handled, LRESULT*) {
  if (message->id != WkMessage::WindowMessage || !IsOpen()) return S_OK;
  switch (message->code) {
    case kWkPwdEditedMessage: OnRemoteEdited(); break;
    case kWkPwdTabMessage: HostWindow()->GetKeyboard().ShowRing(true); break;
    case WM_MOUSEACTIVATE:
      if (const auto remote = m_remote) remote->FinishTyping();
      break;
    case WM_SETFOCUS:
      // A click activates the window before it arrives itself. Handing the keyboard straight back would cancel it.
      if (m_remote && reinterpret_cast<HWND>(message->wParam) == m_remote->Window()) {
        m_clickWait.SetTimeout(kClickWait, [this] { SettleSoon(); });
      }
      SettleSoon();
      break;
    case WM_KEYDOWN: *handled = m_clickWait.IsRunning() && PassOnFirstKey(*message); break;
    case RemoteEdit::kLostKeyboard: SettleSoon(); break;
    case WM_CAPTURECHANGED: m_clickWait.Stop(); [[fallthrough]];
    case WM_LBUTTONDOWN: SettleSoon(); break;
  }
  return S_OK;
}

STDMETHODIMP PasswordProxy::OnAsyncCallback(UINT) {
  Settle();
  return S_OK;
}

State PasswordProxy::CurrentState() const {
  const bool inRemote = HoldsFocus() && m_remote && m_remote->IsShown();
  return {.disabled = !Enabled(), .focused = Focused() || inRemote, .hovered = Hovered()};
}

void PasswordProxy::OnFocusChanged(bool focused, FocusCause cause) {
  Invalidate();
  if (cause == FocusCause::Window) return;
  // Leaving is put off, since the focus often comes straight back: an empty password is refused that way.
  if (!focused) return SettleSoon();

  m_clickWait.Stop();
  m_selectAllPending = cause != FocusCause::Pointer;
  Settle();
  Raise(WkEvent::kPwdFocused);
}

void PasswordProxy::OnPresenceChanged() {
  const auto remote = m_remote;
  if (!remote || !IsOpen()) return;

  if (std::exchange(m_remoteEnabled, Enabled()) != Enabled()) remote->Ask(WkPwdRequest::SetEnabled, Enabled());
  if (!CanBeTypedIn()) {
    remote->Leave();
  } else if (remote->IsShown()) {
    remote->MoveTo(m_edit->ScreenRect());
  } else if (Focused()) {
    SettleSoon();
  }
}

void PasswordProxy::Prompt() {
  if (!m_remote || !m_remote->IsAlive()) return PasswordControl::Prompt();
  m_promptPending = true;
  SettleSoon();
}

// While a mouse button is down the window may be dragged, and a second window would trail behind it.
bool PasswordProxy::CanBeTypedIn() const {
  return IsOpen() && Reachable() && HostWindow()->IsAtRest() && GetCapture() != WindowHandle();
}

void PasswordProxy::Settle() {
  const Ref<Element> keep(this);
  Invalidate();
  if (!HoldsFocus()) {
    m_promptPending = false;
    CloseBubbles(*m_edit);
    m_edit->SetPromptMode(FALSE);
  }

  const auto remote = m_remote;
  if (!remote || !remote->IsAlive()) return;
  if (!HoldsFocus() || !CanBeTypedIn()) return remote->Leave();

  // Only a keyboard that this window has is handed on; it is never taken from another program.
  if (Focused() && !m_clickWait.IsRunning()) {
    // Before it has the keyboard, or the first key could be selected too.
    if (std::exchange(m_selectAllPending, false)) remote->Ask(WkPwdRequest::Activate);
    remote->Enter(m_edit->ScreenRect());
  }
  // The user has gone to another program, whose windows it must not show through.
  if (!Focused() && !remote->HasKeyboard()) remote->Leave();
  if (remote->IsShown() && std::exchange(m_promptPending, false)) remote->Ask(WkPwdRequest::Prompt);
}

// No click comes after a key. The window was given the keyboard some other way, as the window manager does when it
// restores the window late, and this key and those behind it belong to the edit.
bool PasswordProxy::PassOnFirstKey(const tagBaseArg& key) {
  if (!Focused()) return false;
  m_clickWait.Stop();
  Settle();
  const auto remote = m_remote;
  return remote && remote->HasKeyboard() && remote->TakeKey(key.wParam, key.lParam);
}

// A posted call comes before the next key does.
void PasswordProxy::SettleSoon() {
  if (!IsOpen()) return;
  ZvTimer::EraseAsyncCallback(this, kSettleCallback);
  ZvTimer::SetAsyncCallback(this, kSettleCallback);
}

void PasswordProxy::OnRemoteEdited() {
  const Ref<Element> keep(this);
  const auto remote = m_remote;
  if (!remote) return;
  m_maskLength = 0;
  m_edit->SetEditValue(remote->Ask(WkPwdRequest::QueryDots));
  Raise(WkEvent::kPwdEdited);
}

}  // namespace wk
