#include "login/password_control.h"

#include <wk/bubble_tip.h>

#include "layout/values.h"
#include "login/account_box.h"

namespace wk {
namespace {

// Says that the field is filled, and nothing about what with.
constexpr std::string_view kPlaceholder = "*";

bool IsAccountBoxInUse(const Element* focus) {
  const auto* box = focus ? dynamic_cast<const AccountBox*>(focus->Parent()) : nullptr;
  return box && box->InUse();
}

}  // namespace

class PasswordControl::InnerEdit : public SafeEdit {
 public:
  explicit InnerEdit(PasswordControl& field) : m_field(field) {}

  void OnFocusChanged(bool focused, FocusCause cause) override {
    SafeEdit::OnFocusChanged(focused, cause);
    if (!IsOpen()) return;
    m_field.Invalidate();
    if (focused && cause != FocusCause::Window) m_field.Raise(WkEvent::kPwdFocused);
  }

  void OnHoverChanged(bool) override { m_field.Invalidate(); }

 private:
  void OnTextChanged(bool byUser) override {
    SafeEdit::OnTextChanged(byUser);
    if (byUser && IsOpen()) m_field.Raise(WkEvent::kPwdEdited);
  }

  PasswordControl& m_field;
};

HRESULT PasswordControl::FinalConstruct() {
  m_edit = static_cast<InnerEdit*>(MakeElement<InnerEdit>(L"PasswordEdit", *this));
  return m_edit ? m_edit->SetName(L"PassWord_SafeEdit") : E_OUTOFMEMORY;
}

STDMETHODIMP PasswordControl::SetFocus() {
  FocusTarget().Focus();
  return S_OK;
}

STDMETHODIMP PasswordControl::SetFocus(BOOL prompt) {
  SetFocus();
  if (prompt && IsOpen()) Prompt();
  return S_OK;
}

STDMETHODIMP PasswordControl::Activate(BOOL active) {
  if (!IsOpen()) return E_FAIL;
  Keyboard& keyboard = HostWindow()->GetKeyboard();
  if (!active) {
    if (HoldsFocus()) keyboard.SetFocus(nullptr, FocusCause::Code);
    return S_OK;
  }
  // Timers and other processes call this, and must not make the rest of an account land in the password.
  return IsAccountBoxInUse(keyboard.Focus()) ? S_FALSE : SetFocus();
}

STDMETHODIMP PasswordControl::GetPasswordData(IZvBuffer** data) {
  CZvBuffer bytes = m_edit->Digest();
  BOOL filled = FALSE;
  GetFilledFlag(&filled);
  if (filled && bytes.IsEmpty()) bytes.Append(AsBytes(kPlaceholder));
  return CComPtr(bytes.GetBuffer()).CopyTo(data);
}

State PasswordControl::CurrentState() const {
  return {.disabled = !Enabled(), .focused = m_edit->Focused(), .hovered = Hovered() || m_edit->Hovered()};
}

bool PasswordControl::OnMouseDown(POINT, bool) {
  FocusTarget().Focus(FocusCause::Pointer);
  return true;
}

void PasswordControl::Prompt() {
  const std::wstring text = ParseText(L"$Signdeck_InputPswBeforeLogin").value_or(L"");
  Util::Wk::ShowBubbleTip(m_edit->Outer(),
                          {.name = L"PwdEmpty", .text = text, .point = CornerOf(m_edit->ScreenRect())});
  m_edit->SetPromptMode(TRUE);
}

bool PasswordControl::HoldsFocus() const {
  const Element* focus = IsOpen() ? HostWindow()->GetKeyboard().Focus() : nullptr;
  return focus && (focus == this || focus == m_edit);
}

}  // namespace wk
