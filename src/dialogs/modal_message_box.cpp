#include "dialogs/modal_message_box.h"

#include <basekit/url.h>
#include <sharekit/core.h>
#include <sharekit/fmt_string.h>
#include <signdeck/dialog_services.h>

#include "framework/main_window.h"
#include "services/resources.h"

namespace {

constexpr wchar_t kLayout[] = L"platformxtml:Signdeck2\\LoginExceptionFrame.xml|LoginExceptionMsgBox";
constexpr wchar_t kOkButton[] = L"btnok";
constexpr wchar_t kCancelButton[] = L"btncancel";
constexpr wchar_t kMessagePage[] = L"MsgContentFrame";
constexpr wchar_t kDeletePage[] = L"selectWind";
constexpr wchar_t kDeleteChoices[] = L"RBGroupDelAccount";
constexpr wchar_t kDeleteAccountOnly[] = L"RBDelAccount";
constexpr wchar_t kDeleteWithMessages[] = L"RBDelAccountAllMsg";

constexpr PixColor kTipColor = 0xFF000000;
constexpr float kTipFontPoints = 10.0F;
constexpr SIZE kUpdateButtonSize{100, 21};
constexpr POINT kUpdateTextPosition{50, 0};

void LabelUpdateButton(IWkButton* button, LPCWSTR textKey) {
  if (!button) return;
  button->SetText(LoadPlatformString(textKey));
  button->SetSize(kUpdateButtonSize.cx, kUpdateButtonSize.cy);
}

DeleteChoice ReadDeleteChoice(IWkRadioGroup* choices) {
  const CZvStringW selected = ReadText(choices, &IWkRadioGroup::GetSelectedItem);
  if (selected == kDeleteAccountOnly) return DeleteChoice::Account;
  return selected == kDeleteWithMessages ? DeleteChoice::AccountAndMessages : DeleteChoice::None;
}

}  // namespace

HRESULT MessageBoxModalMixin::OpenModal(IWkFrame* owner) {
  const HRESULT result = ModalLoopMixin::OpenModal(owner);
  if (SUCCEEDED(result)) EnableLoginButton(false);
  return result;
}

HRESULT MessageBoxModalMixin::NotifyModal() {
  const HRESULT result = ModalLoopMixin::NotifyModal();
  EnableLoginButton();
  return result;
}

PromptResult CModalMessageBox::ShowTip(const CZvStringW& text, IWkFrame* owner, TipButtons buttons) {
  PromptResult result = PromptResult::Cancel;
  CallIfPresent(CreateModalMessageBox(), &IModalMessageBox::PromptTip, text.c_str(), owner, &result, buttons);
  return result;
}

DeleteChoice CModalMessageBox::ShowDeleteAccountBox(IWkFrame* owner, const CZvStringW& account) {
  PromptResult result = PromptResult::Cancel;
  DeleteChoice choice = DeleteChoice::None;
  CallIfPresent(CreateModalMessageBox(), &IModalMessageBox::PromptDeleteAccount, owner, account.c_str(), &result,
                &choice);
  return choice;
}

PromptResult CModalMessageBox::ShowUpdatePrompt(IWkFrame* owner, const CZvStringW& text) {
  PromptResult result = PromptResult::Cancel;
  CallIfPresent(CreateModalMessageBox(), &IModalMessageBox::PromptUpdate, owner, text.c_str(), &result);
  if (result == PromptResult::Ok) {
    CallIfPresent(QueryPlatformService<IUpdateService>(), &IUpdateService::OnPromptAccepted);
  }
  return result;
}

STDMETHODIMP CModalMessageBox::OnCreate(IWkElement* owner, IZvData*) {
  if (!OpenModalWindow(owner, [this](IWkWin* mask) { return SUCCEEDED(CreateFromXml(kLayout, mask)); })) return E_FAIL;
  m_result = PromptResult::Cancel;
  m_choice = DeleteChoice::None;
  m_events.Bind(FindChildControl(this, kOkButton), WkEvent::kClick, &CModalMessageBox::OnOk);
  m_events.Bind(FindChildControl(this, kCancelButton), WkEvent::kClick, &CModalMessageBox::Close);
  m_events.Bind(FindChildControl(this, L"btnclose"), WkEvent::kClick, &CModalMessageBox::Close);
  return S_OK;
}

STDMETHODIMP CModalMessageBox::OnDestroy() {
  NotifyModal();
  return FrameWrapper::OnDestroy();
}

STDMETHODIMP CModalMessageBox::PromptTip(LPCWSTR text, IWkFrame* owner, PromptResult* result, TipButtons buttons) {
  if (!result) return E_POINTER;
  if (FAILED(OnCreate(owner, nullptr))) return E_FAIL;
  CallIfPresent(ShowMessagePage(), &IWkLinkLabel::SetTipText, text, kTipColor, CreateLoginFont(kTipFontPoints),
                L"arrow");
  ShowControl(FindChildControl(this, kCancelButton), buttons != TipButtons::Ok);
  *result = WaitForAnswer();
  return S_OK;
}

STDMETHODIMP CModalMessageBox::PromptDeleteAccount(IWkFrame* owner, LPCWSTR account, PromptResult* result,
                                                   DeleteChoice* choice) {
  if (!result || !choice) return E_POINTER;
  if (FAILED(OnCreate(owner, nullptr))) return E_FAIL;
  HideControl(FindChildControl(this, kMessagePage));
  ShowControl(FindChildControl(this, kDeletePage));
  // The list that the account was picked from has closed by now.
  if (!AsView(account).empty()) {
    SetControlText(FindChildControl<IWkTextLabel>(this, L"DeleteAccountHeading"),
                   CFmtString().PropertyStr(L"ACCOUNT", account).DoFormat(LoadPlatformString(L"DeleteAccount_Which")));
  }
  CallIfPresent(FindChildControl<IWkRadioGroup>(this, kDeleteChoices), &IWkRadioGroup::SetSelectedItem,
                kDeleteAccountOnly);
  *result = WaitForAnswer();
  *choice = m_choice;
  return S_OK;
}

STDMETHODIMP CModalMessageBox::PromptUpdate(IWkFrame* owner, LPCWSTR text, PromptResult* result) {
  if (!result) return E_POINTER;
  if (FAILED(OnCreate(owner, nullptr))) return E_FAIL;
  LabelUpdateButton(FindChildControl<IWkButton>(this, kOkButton), L"Signdeck_Update");
  LabelUpdateButton(FindChildControl<IWkButton>(this, kCancelButton), L"Signdeck_Close");

  const auto message = ShowMessagePage();
  CallIfPresent(message, &IWkWin::SetPos, kUpdateTextPosition.x, kUpdateTextPosition.y);
  if (m_links.BuildLinkMarkup(message, CZvStringW(AsView(text)))) {
    m_events.Bind(message, WkEvent::kLinkClick, &CModalMessageBox::OnLinkClick);
  }
  *result = WaitForAnswer();
  return S_OK;
}

CComPtr<IWkLinkLabel> CModalMessageBox::ShowMessagePage() {
  ShowControl(FindChildControl(this, kMessagePage));
  HideControl(FindChildControl(this, kDeletePage));
  CallIfPresent(FindChildControl(this, L"StackBtns"), &IWkWin::SetAnchor, L"BOTTOMCENTER");
  return FindChildControl<IWkLinkLabel>(this, L"msgedit");
}

PromptResult CModalMessageBox::WaitForAnswer() {
  FocusControl(FindChildControl(this, kOkButton));
  RunModalLoop();
  // The loop also ends for reasons that leave the box standing.
  Close();
  return m_result;
}

void CModalMessageBox::OnOk() {
  m_result = PromptResult::Ok;
  m_choice = ReadDeleteChoice(FindChildControl<IWkRadioGroup>(this, kDeleteChoices));
  Close();
}

void CModalMessageBox::OnLinkClick(const DataBag& link) {
  if (const auto url = m_links.FindUrl(link.Get(WkKey::kLabel))) Util::URL::OpenUrlInIM(*url);
}
