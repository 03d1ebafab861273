#include "login/option_control.h"

#include <algorithm>

#include "layout/values.h"
#include "objects/image.h"

namespace wk {
namespace {

struct StatusChoice {
  WORD value;
  std::wstring_view id;  // of its text in the bundle and of its picture in the theme
};

constexpr StatusChoice kStatuses[] = {
    {10, L"Status_Online"}, {30, L"Status_Away"}, {50, L"Status_Busy"}, {40, L"Status_Invisible"}};

int IndexOf(WORD status) { return std::ranges::find(kStatuses, status, &StatusChoice::value) - kStatuses; }

ListEntry EntryFor(const StatusChoice& choice) {
  const std::wstring id(choice.id);
  return {.text = ParseText(L"$" + id).value_or(id), .picture = ParsePicture(L"@" + id).value_or(nullptr)};
}

}  // namespace

StatusButton::StatusButton()
    : m_menu(*this, L"StatusRow", {.choose = std::bind_front(&StatusButton::Choose, this)}),
      m_status(kStatuses[0].value) {}

bool StatusButton::SetStatus(WORD status) {
  if (IndexOf(status) == std::ssize(kStatuses)) return false;
  m_status = status;
  const ListEntry entry = EntryFor(kStatuses[IndexOf(status)]);
  m_tooltip = entry.text;
  SetBkImage(entry.picture);
  return true;
}

void StatusButton::Press() {
  if (m_menu.IsOpen()) return m_menu.Close();

  std::vector<ListEntry> entries;
  std::ranges::transform(kStatuses, std::back_inserter(entries), EntryFor);
  m_menu.Open(entries, IndexOf(m_status));
  Button::Press();
}

bool StatusButton::OnKeyDown(UINT key) {
  if (m_menu.IsOpen()) return m_menu.OnKeyDown(key == VK_SPACE ? VK_RETURN : key);
  // Enter is left to the form, where it signs in.
  if (key == VK_RETURN) return false;
  return Button::OnKeyDown(key == VK_DOWN || key == VK_UP ? VK_SPACE : key);
}

void StatusButton::OnFocusChanged(bool focused, FocusCause cause) {
  Button::OnFocusChanged(focused, cause);
  if (!focused) m_menu.Close();
}

void StatusButton::Choose(int index) {
  SetStatus(kStatuses[index].value);
  Raise(WkEvent::kOptionStatus, DataBag::Create().Set(WkKey::kStatus, m_status));
}

void OptionControl::OnOpened() {
  for (const WkOption option : {WkOption::RememberPwd, WkOption::AutoLogin}) {
    if (CheckBox* box = BoxFor(option)) {
      box->AddListener(WkEvent::kCheckChanged, this);
      box->AddListener(WkEvent::kClick, this);
    }
  }
  if (StatusButton* button = FindStatusButton()) button->AddListener(WkEvent::kOptionStatus, this);
}

STDMETHODIMP OptionControl::GetCheck(WkOption option, BOOL* checked) {
  const CheckBox* box = BoxFor(option);
  return ReturnValue(checked, box && box->Checked());
}

STDMETHODIMP OptionControl::SetCheck(WkOption option, BOOL checked) {
  CheckBox* box = BoxFor(option);
  return box ? box->SetCheck(checked) : S_FALSE;
}

STDMETHODIMP OptionControl::GetStatus(WORD* status) {
  const StatusButton* button = FindStatusButton();
  return ReturnValue(status, button ? button->Status() : kStatuses[0].value);
}

STDMETHODIMP OptionControl::SetStatus(WORD status) {
  StatusButton* button = FindStatusButton();
  if (!button) return S_FALSE;
  return button->SetStatus(status) ? S_OK : E_INVALIDARG;
}

STDMETHODIMP OptionControl::OnEvent(UINT eventId, IWkElement* sender, IZvData* data) {
  if (eventId == WkEvent::kOptionStatus) return RaiseEvent(eventId, data);

  const bool remember = Element::From(sender) == BoxFor(WkOption::RememberPwd);
  if (eventId == WkEvent::kCheckChanged) {
    return RaiseEvent(remember ? WkEvent::kOptionRememberPwd : WkEvent::kOptionAutoLogin, data);
  }

  // Signing in at start needs a remembered password, so a click on one box may take the other along.
  BOOL checked = FALSE;
  GetCheck(remember ? WkOption::RememberPwd : WkOption::AutoLogin, &checked);
  if (remember && !checked) SetCheck(WkOption::AutoLogin, FALSE);
  if (!remember && checked) SetCheck(WkOption::RememberPwd, TRUE);
  return S_OK;
}

CheckBox* OptionControl::BoxFor(WkOption option) const {
  return dynamic_cast<CheckBox*>(Find(option == WkOption::RememberPwd ? L"RememberPsw_Cbtn" : L"AutoLogin_Cbtn"));
}

StatusButton* OptionControl::FindStatusButton() const { return dynamic_cast<StatusButton*>(Find(L"Status_Btn")); }

}  // namespace wk
