#include "dialogs/simple_exception_frame.h"

#include <sharekit/system.h>
#include <signdeck/login_main_frame.h>

#include <algorithm>

#include "framework/signed_url.h"
#include "services/resources.h"

namespace {

constexpr wchar_t kLayout[] = L"platformxtml:Signdeck2\\SimpleExceptionFrame.xml|SimpleExceptionFrame";
constexpr wchar_t kSuccessIcon[] = L"platformres:Signdeck2\\success_icon.png";

constexpr LONG kMinHeight = 20;
constexpr LONG kMaxMessageHeight = 55;
constexpr float kTipFontPoints = 9.5F;
constexpr BYTE kTipBackgroundAlpha = 178;
constexpr UINT kFadeSteps = 60;
constexpr ZvClock::duration kCloseAfterFade = 2s;
constexpr ZvClock::duration kDotsInterval = 500ms;

// One count for all frames, so that the dots keep their beat when one tip replaces another.
size_t NextDotCount() {
  static size_t shown = 0;
  return shown = shown % 3 + 1;
}

RECT GetTipMargins(TipIcon icon) {
  const LONG top = Util::Sys::IsVista() ? 3 : 5;
  if (icon == TipIcon::None || icon == TipIcon::Plain) return {15, top, 15, 3};
  if (icon == TipIcon::Success) return {31, top - 1, 15, 3};
  return {35, top, 15, 3};
}

}  // namespace

CZvStringW FoldErrorCodeLine(CZvStringW message) {
  constexpr size_t kLongText = 29;
  const size_t marker = message.find(L"\r\n(错误码:");
  if (marker != message.npos && marker >= kLongText) message.erase(marker, 2);
  return message;
}

void ShowSimpleMessage(const CZvStringW& text, IWkFrame* owner) {
  if (const auto frame = CreateSimpleExceptionFrame()) frame->Show(text.c_str(), owner, MessageFrameMode::Message);
}

STDMETHODIMP CSimpleExceptionFrame::OnCreate(IWkElement* owner, IZvData*) {
  if (FAILED(CreateFromXml(kLayout, owner))) return E_FAIL;
  m_content = FindChildControl<IWkRichText>(this, L"Content");
  m_closeButton = FindChildControl(this, L"btnclose");
  m_icon = FindChildControl<IWkImageCtrl>(this, L"HeadLogo");
  m_back = FindChildControl(this, L"backFrame");
  if (m_content) m_content->SetTextStyle(L"RSTextNode");

  m_events.Bind(m_closeButton, WkEvent::kClick, &CSimpleExceptionFrame::Close);
  m_events.Bind(owner, kPanelEventDismissMessages, &CSimpleExceptionFrame::Close);
  return S_OK;
}

STDMETHODIMP CSimpleExceptionFrame::OnDestroy() {
  for (ScopedTimer* timer : {&m_fadeTimer, &m_closeTimer, &m_dotsTimer}) timer->Stop();
  m_events.UnbindAll();
  return FrameWrapper::OnDestroy();
}

STDMETHODIMP CSimpleExceptionFrame::OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled,
                                                   LRESULT* result) {
  if (message->id != WkMessage::MouseDown || sender != GetOwnWindowIdentity(this)) {
    return FrameWrapper::OnFrameMessage(sender, message, handled, result);
  }
  if (m_closesOnClick) Close();
  return S_OK;
}

STDMETHODIMP CSimpleExceptionFrame::Show(LPCWSTR text, IWkFrame* owner, MessageFrameMode mode) {
  if (!owner) return E_FAIL;
  CloseControl(FindChildControl(owner, L"SimpleExceptionFrame"));
  if (FAILED(OnCreate(owner, nullptr))) return E_FAIL;

  m_mode = mode;
  m_message = AsView(text);
  CallIfPresent(m_content, &IWkWin::SetAnchor, L"TOPLEFT,BOTTOMRIGHT");
  if (mode == MessageFrameMode::Message) {
    ShowMessageText();
  } else {
    ShowTipText(m_message);
  }
  AdjustHeight();
  StartAutoClose();
  return S_OK;
}

STDMETHODIMP CSimpleExceptionFrame::SetBackground(PixColor color) {
  if (!m_back) return S_OK;
  m_back->SetBkColor(color);
  m_back->SetAlpha(kTipBackgroundAlpha);
  return S_OK;
}

STDMETHODIMP CSimpleExceptionFrame::SetTipColor(PixColor color) {
  m_tipColor = color;
  return S_OK;
}

STDMETHODIMP CSimpleExceptionFrame::SetAutoCloseDelay(DWORD milliseconds) {
  m_autoCloseDelay = std::chrono::milliseconds(milliseconds);
  return S_OK;
}

STDMETHODIMP CSimpleExceptionFrame::SetIconMode(TipIcon icon) {
  if (!m_icon) return E_FAIL;
  if (icon == TipIcon::None || icon == TipIcon::Plain) HideControl(m_icon);
  if (icon == TipIcon::Success) m_icon->SetImageFile(kSuccessIcon);
  CallIfPresent(m_content, &IWkWin::SetMargin, GetTipMargins(icon));
  ShowTipText(m_message);
  AdjustHeight();
  return S_OK;
}

STDMETHODIMP CSimpleExceptionFrame::ShowCloseButton(BOOL show) {
  m_closesOnClick = show;
  ShowControl(m_closeButton, show);
  return S_OK;
}

STDMETHODIMP CSimpleExceptionFrame::EnableDots(BOOL on) {
  if (on) {
    m_dotsTimer.SetInterval(kDotsInterval, [this] { ShowTipText(m_message + CZvStringW(NextDotCount(), L'.')); });
  } else {
    m_dotsTimer.Stop();
  }
  return S_OK;
}

void CSimpleExceptionFrame::ShowMessageText() {
  m_message = FoldErrorCodeLine(m_message);
  ShowControl(FindChildControl(this, L"FailureMark"));
  CallIfPresent(m_content, &IWkTextLabel::SetTextColor, kBlack);
  m_links.BuildLinkMarkup(m_content, m_message);
  // Also for a text that the scanner refuses: one written in the control's own mark-up may hold the web site's link.
  m_events.Bind(m_content, WkEvent::kLinkClick, &CSimpleExceptionFrame::OnLinkClick);
}

void CSimpleExceptionFrame::ShowTipText(const CZvStringW& text) {
  if (m_content) m_content->SetTipText(text.c_str(), m_tipColor, CreateLoginFont(kTipFontPoints), L"arrow");
}

void CSimpleExceptionFrame::AdjustHeight() {
  SIZE text{};
  if (!m_content || FAILED(m_content->MeasureText(ReadValue(m_content, &IWkWin::GetSize).cx, &text))) return;
  const LONG limit = m_mode == MessageFrameMode::Message ? kMaxMessageHeight : LONG_MAX;
  SetSize(ReadValue(this, &IWkWin::GetSize).cx, std::clamp(text.cy, kMinHeight, limit));
}

void CSimpleExceptionFrame::StartAutoClose() {
  if (m_autoCloseDelay == 0ms) return;
  m_fadeTimer.SetTimeout(m_autoCloseDelay, [this] { StartAnimation(CreateAlphaAnimation(255, 0, kFadeSteps)); });
  m_closeTimer.SetTimeout(m_autoCloseDelay + kCloseAfterFade, [this] { Close(); });
}

void CSimpleExceptionFrame::OnLinkClick(const DataBag& link) {
  constexpr DWORD kNoAccount = 0;
  const CZvStringW label = link.Get(WkKey::kLabel);
  if (const auto url = m_links.FindUrl(label)) {
    OpenSignedUrl(*url, kNoAccount);
  } else if (label == L"Link_OpenIM_Web_Site") {
    OpenSignedUrl(LoadPlatformString(L"CSimpleExceptionFrame_Url"), kNoAccount);
  }
}
