#include "dialogs/login_exception_frame.h"

#include <fwutil/message_box.h>
#include <sharekit/fmt_string.h>
#include <sharekit/named_event.h>
#include <signdeck/dialog_services.h>

#include "dialogs/simple_exception_frame.h"
#include "framework/main_window.h"
#include "framework/signed_url.h"
#include "services/resources.h"

namespace {

constexpr wchar_t kLayout[] = L"platformxtml:Signdeck2\\LoginExceptionFrame.xml|LoginExceptionFrame";
constexpr LPCWSTR kButtonNames[ExceptionNotice::kButtonCount] = {L"Btn1", L"Btn2", L"Btn3"};

constexpr ZvClock::duration kFocusInterval = 200ms;
constexpr int kFocusAttempts = 3;

template <class Extension>
CComPtr<Extension> FirstExtension() {
  const auto extensions = CollectExtensionHandlers<Extension>();
  return extensions.empty() ? nullptr : extensions.front();
}

// Gives `control` the edge that `model` has.
void AlignEdge(IWkWin* control, IWkWin* model, LONG RECT::*edge) {
  if (!control || !model) return;
  RECT bounds = ReadValue(control, &IWkWin::GetBounds);
  bounds.*edge = ReadValue(model, &IWkWin::GetBounds).*edge;
  control->SetBounds(bounds);
}

}  // namespace

STDMETHODIMP CLoginExceptionFrame::OnCreate(IWkElement* parent, IZvData* info) {
  if (!OpenModalWindow(parent, [this](IWkWin* mask) { return SUCCEEDED(CreateFromXml(kLayout, mask)); })) return E_FAIL;

  m_events.Bind(FindChildControl(this, L"btnclose"), WkEvent::kClick, &CLoginExceptionFrame::CancelModal);
  OfferExtraButton();
  TakeOverFromLoginControls(this);
  if (const auto notice = ParseExceptionInfo(info)) FillControls(*notice);
  ClaimKeyboard();
  return S_OK;
}

STDMETHODIMP CLoginExceptionFrame::OnDestroy() {
  m_focusTimer.Stop();
  m_links.Clear();
  EnableLoginButton();
  return FrameWrapper::OnDestroy();
}

STDMETHODIMP CLoginExceptionFrame::ShowMessage(LPCWSTR text, IZvData* options, HWND owner) {
  if (DataBag(options).Get(kMessageIsUpdatePrompt)) {
    if (const auto handler = FirstExtension<IUpdatePromptHandler>()) handler->ShowUpdatePrompt(text, options, owner);
  } else {
    Util::Misc::MessageBoxExByHwnd(owner, AsView(text), LoadPlatformString(L"TitlePrompt"), MB_ICONINFORMATION);
  }
  return S_OK;
}

STDMETHODIMP CLoginExceptionFrame::ShowExceptionInfo(IZvData* info, IWkFrame* parent, DWORD uin) {
  m_uin = uin;
  return OnCreate(parent, info);
}

STDMETHODIMP CLoginExceptionFrame::ShowSimpleMessage(LPCWSTR text, IZvData*, IWkFrame* owner) {
  return CallIfPresent(CreateSimpleExceptionFrame(), &ISimpleExceptionFrame::Show, text, owner,
                       MessageFrameMode::Message);
}

void CLoginExceptionFrame::FillControls(const ExceptionNotice& notice) {
  // Several accounts may be signing in, each of which can have a notice.
  if (m_uin != 0) {
    SetControlText(FindChildControl<IWkTextLabel>(this, L"Heading"),
                   CFmtString().PropertyDWord(L"UIN", m_uin).DoFormat(LoadPlatformString(L"LoginException_HeadingOf")));
  }
  CallIfPresent(FindChildControl<IWkImageCtrl>(this, L"HeadLogo"), &IWkImageCtrl::SetImageId,
                GetHeadLogoImage(notice.headLogo));
  FillLinkedText(L"TextTop", notice.textTop);

  const auto content = FindChildControl<IWkTextLabel>(this, L"TextContent");
  SetControlText(content, notice.textContent);
  ShowControl(content, !notice.textContent.empty());

  FillLowerArea(notice);
  FillButtons(notice);
}

void CLoginExceptionFrame::FillLinkedText(LPCWSTR name, const CZvStringW& text) {
  const auto control = FindChildControl<IWkTextLabel>(this, name);
  if (m_links.BuildLinkMarkup(control, text)) {
    m_events.Bind(control, WkEvent::kLinkClick, &CLoginExceptionFrame::OnLinkClick);
  }
}

void CLoginExceptionFrame::FillLowerArea(const ExceptionNotice& notice) {
  FillLinkedText(L"TextDown1", notice.textDown1);
  FillLinkedText(L"TextDown2", notice.textDown2);

  const auto icon = FindChildControl<IWkImageCtrl>(this, L"SmallIcon");
  if (const LPCWSTR image = GetSmallIconImage(notice.iconId)) {
    CallIfPresent(icon, &IWkImageCtrl::SetImageId, image);
  } else {
    AlignEdge(FindChildControl(this, L"TextDown1"), icon, &RECT::left);
  }

  if (notice.textDown1.empty() && notice.textDown2.empty()) {
    const auto area = FindChildControl(this, L"DownArea");
    AlignEdge(FindChildControl<IWkScrollView>(this, L"SVContent"), area, &RECT::bottom);
    HideControl(area);
  }
}

void CLoginExceptionFrame::FillButtons(const ExceptionNotice& notice) {
  auto buttons = notice.buttons;
  if (!buttons[0]) buttons[0] = NoticeButton{LoadPlatformString(L"CloseWindow"), NoticeAction::Close, {}};

  for (size_t i = 0; i < buttons.size(); ++i) {
    const auto control = FindChildControl<IWkButton>(this, kButtonNames[i]);
    ShowControl(control, buttons[i].has_value());
    if (!buttons[i]) continue;
    SetControlText(control, buttons[i]->title);
    m_events.Bind(control, WkEvent::kClick, [this, button = *buttons[i]] { OnButton(button); });
  }
  FocusControl(FindChildControl(this, kButtonNames[buttons[notice.focusedButton] ? notice.focusedButton : 0]));
}

void CLoginExceptionFrame::OfferExtraButton() {
  BOOL show = FALSE;
  CZvBSTR text;
  CallIfPresent(FirstExtension<IExceptionExtraButton>(), &IExceptionExtraButton::GetButton, &show, &text);
  if (!show || text.View().empty()) return;

  const auto button = FindChildControl<IWkButton>(this, L"BtnExt");
  ShowControl(button);
  SetControlText(button, text.Str());
  m_events.Bind(button, WkEvent::kClick, &CLoginExceptionFrame::OnExtraButton);
}

// More than once, because the login process that has just failed may still move the focus as it goes.
void CLoginExceptionFrame::ClaimKeyboard() {
  m_focusTimer.SetInterval(kFocusInterval, [this, attempts = 0]() mutable {
    const HWND window = GetWindowHandle(this);
    if (++attempts == kFocusAttempts) m_focusTimer.Stop();
    ::SetFocus(window);
  });
}

void CLoginExceptionFrame::OnButton(const NoticeButton& button) {
  if (button.action < NoticeAction::Close || button.action > NoticeAction::OpenAddress) return;
  if (button.action == NoticeAction::OpenAddress) OpenSignedUrl(button.parameters, m_uin);
  CancelModal();
}

void CLoginExceptionFrame::OnExtraButton() {
  HideControl(this);
  CancelModal();
  CallIfPresent(FirstExtension<IExceptionExtraButton>(), &IExceptionExtraButton::OnClick);
}

void CLoginExceptionFrame::OnLinkClick(const DataBag& link) {
  if (const auto url = m_links.FindUrl(link.Get(WkKey::kLabel))) OpenSignedUrl(*url, m_uin);
}
