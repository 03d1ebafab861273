#include "modes/face/panel/account_input.h"

#include <basekit/account.h>
#include <signdeck/face_login.h>

#include "dialogs/delete_account.h"
#include "framework/broken_skin.h"
#include "framework/bubble_tips.h"
#include "framework/controls.h"
#include "framework/layout.h"
#include "framework/main_window.h"
#include "modes/face/account_store.h"
#include "modes/face/face_layout.h"
#include "services/accounts.h"

namespace {

constexpr POINT kStatusButtonPlace{32, 17};
constexpr POINT kAgreementOffset{100, 50};
constexpr int kBoxTipIndent = 10;

bool IsWithin(IWkElement* element, IWkElement* ancestor) {
  for (CComPtr<IWkElement> step = element; step && ancestor; step = GetParentFrame(step)) {
    if (IsSameObject(step, ancestor)) return true;
  }
  return false;
}

}  // namespace

void CFaceAccountInput::Attach(IWkFrame* owner) {
  m_owner = owner;
  m_frame = CreateWkFrameFromLayout(GetFaceLayout(L"inputFrame"), owner);
  m_password = FindChildControl<IWkPwdCtrl>(m_frame, L"Pwd_Ctrl2");
  m_status = FindChildControl<IWkOptionCtrl>(m_frame, L"OptionCtrl2");
  m_remember = FindChildControl<IWkCheckable>(m_frame, L"Remember_Cbtn");
  m_agree = FindChildControl<IWkCheckable>(m_frame, L"Agree_Cbtn");
  m_agreementLink = FindChildControl<IWkTextLabel>(m_frame, L"linkAgree");
  m_ok = FindChildControl<IWkButton>(m_frame, L"SureOk");

  m_form.Attach(FindChildControl<IWkComboBox>(m_frame, L"Account_Cbx2"), FindChildControl(m_frame, L"AccountImage2"),
                FindChildControl(m_frame, L"AccountImageBkg2"));
  m_form.Dress();
  CallIfPresent(FindChildControl<IWkSafeEdit>(m_password, L"PassWord_SafeEdit"), &IWkSafeEdit::SetCueText,
                LoadPlatformString(L"Signdeck_InputPwdHere"));
  // The dot sits on the corner of the account's picture, as on the main form.
  if (const auto button = FindChildControl<IWkButton>(m_status, L"Status_Btn")) {
    button->SetSkinName(L"Signdeck_StatusBtn3");
    button->SetPos(kStatusButtonPlace.x, kStatusButtonPlace.y);
  }

  m_events.Bind(m_remember, WkEvent::kCheckChanged, &CFaceAccountInput::OnRememberChanged);
  m_events.Bind(m_agree, WkEvent::kCheckChanged, &CFaceAccountInput::OnAgreeChanged);
  m_events.Bind(m_agreementLink, WkEvent::kClick, &CFaceAccountInput::OnAgreementLink);
}

void CFaceAccountInput::Detach() {
  CloseTips();
  m_events.UnbindAll();
  m_form.Detach();
  m_owner = nullptr;
}

void CFaceAccountInput::Begin(const CZvStringW& account) {
  if (!m_frame) return;

  m_form.FillList();
  LoadAccountLoginData(account);
  SetControlText(m_ok, LoadPlatformString(L"FaceLogin_Add"));
  SetChecked(m_agree, false);
  SetChecked(m_remember, true);
  for (IWkWin* control : std::initializer_list<IWkWin*>{m_agree, m_remember, m_agreementLink, m_status}) {
    ShowControl(control);
  }
  EnableInputControls(true);
  SetGlobalValue(m_password);
}

void CFaceAccountInput::EnableInputControls(bool enable) {
  m_enabled = enable;
  // Cancel stays, so that the user need not wait for a check or an upload that may never answer.
  for (IWkWin* control :
       std::initializer_list<IWkWin*>{m_form.Box(), m_password, m_agree, m_remember, m_status, m_agreementLink}) {
    EnableControl(control, enable);
  }
  UpdateOkButton();
  // OK cannot take the focus until the user has agreed, so it goes where there is something to type.
  if (enable) FocusControl(GetAccount().empty() ? static_cast<IWkWin*>(m_form.Box()) : m_password);
}

void CFaceAccountInput::ClearPassword() const { CallIfPresent(m_password, &IWkPwdCtrl::Clear); }

// They belong to windows of their own, which would stay when the form goes.
void CFaceAccountInput::CloseTips() const {
  CloseAccountTip(m_form.Box());
  ClosePwdEmptyTip(FindChildControl(m_password, L"PassWord_SafeEdit"));
  CloseFaceLoginTip(m_remember);
  CloseFaceLoginTip(m_agree);
}

void CFaceAccountInput::RefreshEnrolledAccounts() {
  ClearPassword();
  m_form.ClearText();
  m_form.FillList(FindFaceLoginAccount);
  CallIfPresent(m_form.Box(), &IWkComboBox::SelectItem, 0);
}

std::optional<WORD> CFaceAccountInput::GetStatus() const {
  return m_status ? std::optional(ReadValue(m_status, &IWkOptionCtrl::GetStatus)) : std::nullopt;
}

std::optional<CZvBuffer> CFaceAccountInput::Validate() {
  if (const CZvStringW account = GetAccount(); !Util::Misc::IsValidAccount(account)) {
    m_form.ShowTip(LoadPlatformString(account.empty() ? L"Signdeck_CantZero" : L"Signdeck_InvalidAccountPrompt"));
    return std::nullopt;
  }

  CComPtr<IZvBuffer> digest;
  CallIfPresent(m_password, &IWkPwdCtrl::GetPasswordData, &digest);
  if (!AsBytes(digest).empty()) return CZvBuffer(digest.Get());
  ShowPwdEmptyTip(m_password, CZvStringW(L"  ") + LoadPlatformString(L"FaceLogin_InvalidPwd"));
  return std::nullopt;
}

// A remembered password is never filled in: typing it is how the user proves that the account is theirs.
void CFaceAccountInput::LoadAccountLoginData(const CZvStringW& account) {
  m_form.SetReady(false);
  m_form.ShowAccount(account);
  ClearPassword();
  if (!m_status) return QuitOnBrokenSkin();

  const WORD status = GetAccountInfo(account).Get(AccountRecord::kState);
  m_status->SetStatus(Util::Misc::IsStatusLegal(status) ? status : kStatusOnline);
  m_form.SetReady(true);
}

void CFaceAccountInput::OnAccountItemDelete(const DataBag& event) {
  const CComPtr<IWkFrame> owner(m_owner);  // The window may close while the question is up.
  const auto dialog = QueryPlatformService<IAccountDeleteDialog>();
  DeleteSavedAccount(event, [&] {
    DeleteChoice choice = DeleteChoice::None;
    CallIfPresent(dialog, &IAccountDeleteDialog::Ask, owner, /*offerMessages=*/TRUE, GetAccountToDelete(event).c_str(),
                  &choice);
    return choice;
  });
  // With nobody to ask, the account stays saved and only leaves this list.
  if (!dialog) event.Set(WkKey::kCancel, false);
  m_form.OnTextChanged();
}

void CFaceAccountInput::OnRememberChanged() {
  UpdateOkButton();
  if (IsChecked(m_remember)) return CloseFaceLoginTip(m_remember);
  ShowFaceLoginTip(m_remember, LoadPlatformString(L"FaceLogin_PWDTip"), kBoxTipIndent, 0);
}

void CFaceAccountInput::OnAgreeChanged() {
  UpdateOkButton();
  if (IsChecked(m_agree)) CloseFaceLoginTip(m_agree);
}

// OK cannot be pressed before both boxes are ticked, so Enter in the form says which one is not.
void CFaceAccountInput::OnEnter(IWkElement* focus) const {
  if (!m_enabled || ReadValue(m_ok, &IWkWin::IsEnabled) || ReadValue(m_form.Box(), &IWkComboBox::GetDropState)) return;
  const bool inForm =
      std::ranges::any_of(std::initializer_list<IWkElement*>{m_form.Box(), m_password, m_remember, m_agree},
                          [&](IWkElement* control) { return IsWithin(focus, control); });
  if (!inForm) return;

  if (!IsChecked(m_remember)) {
    ShowFaceLoginTip(m_remember, LoadPlatformString(L"FaceLogin_PWDTip"), kBoxTipIndent, 0);
  } else if (!IsChecked(m_agree)) {
    ShowFaceLoginTip(m_agree, LoadPlatformString(L"FaceLogin_AcceptTerms"), kBoxTipIndent, 0);
  }
}

void CFaceAccountInput::OnAgreementLink() {
  const CComPtr<IWkFrame> owner(m_owner);
  const auto dialog = QueryPlatformService<IAgreementDialog>();
  if (!dialog) return;
  // Declining takes back an earlier tick, or the face would be enrolled all the same.
  SetChecked(m_agree, SUCCEEDED(dialog->Run(LoadPlatformString(L"FaceLogin_AgreeProtocol"),
                                            LoadPlatformString(L"FaceLogin_AgreeWarn"), kAgreementOffset,
                                            GetWindowHandle(owner))));
}

void CFaceAccountInput::UpdateOkButton() const {
  EnableControl(m_ok, m_enabled && IsChecked(m_remember) && IsChecked(m_agree));
}
