#include "login/safe_edit.h"

#include <sharekit/crypto.h>

#include "login/bubble.h"
#include "login/remote_edit.h"

namespace wk {

CZvBuffer SafeEdit::Digest() const {
  const std::wstring_view text = Buffer().Text();
  if (m_showsMask || text.empty()) return {};

  // Converted here because an ordinary string would leave the password behind in freed memory.
  constexpr size_t kMaxUtf8BytesPerUnit = 3;
  SecretVector<char> utf8(text.size() * kMaxUtf8BytesPerUnit);
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), text.size(), utf8.data(), utf8.size(), nullptr, nullptr);
  return Util::Crypto::Md5(AsBytes(utf8.data(), length));
}

STDMETHODIMP SafeEdit::SetCueText(LPCWSTR text) {
  SetCue(AsView(text));
  return S_OK;
}

STDMETHODIMP SafeEdit::ActivateEdit() {
  Select(0, -1);
  return SetFocus();
}

STDMETHODIMP SafeEdit::SetEditValue(int maskLength) {
  m_showsMask = maskLength > 0;
  SetContent(std::wstring(std::max(maskLength, 0), L'*'));
  return S_OK;
}

State SafeEdit::CurrentState() const {
  State state = Control::CurrentState();
  state.checked = m_prompting;
  return state;
}

void SafeEdit::OnFocusChanged(bool focused, FocusCause cause) {
  Control::OnFocusChanged(focused, cause);
  if (focused) return;
  EndPrompt();
  const HWND owner = cause == FocusCause::Window ? ::GetWindow(WindowHandle(), GW_OWNER) : nullptr;
  if (owner) PostMessageW(owner, RemoteEdit::kLostKeyboard, 0, 0);
}

void SafeEdit::OnPresenceChanged() {
  if (!Reachable()) EndPrompt();
}

// A remembered password can only be replaced as a whole.
void SafeEdit::OnEditing() {
  if (m_showsMask) Select(0, -1);
}

void SafeEdit::OnTextChanged(bool byUser) {
  if (byUser) m_showsMask = false;
  EndPrompt();
  Control::OnTextChanged(byUser);
}

void SafeEdit::OnClosing() {
  SetContent({});
  Control::OnClosing();
}

void SafeEdit::EndPrompt() {
  if (m_prompting) SetPromptMode(FALSE);
  CloseBubbles(*this);
}

}  // namespace wk
