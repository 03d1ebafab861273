#include "modes/qr/qr_panel.h"

#include <signdeck/ipc.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "dialogs/simple_exception_frame.h"
#include "framework/main_window.h"
#include "framework/signed_url.h"
#include "services/report_ids.h"
#include "services/resources.h"
#include "services/usage_counters.h"

namespace {

constexpr wchar_t kLayout[] = L"platformxtml:Signdeck2\\QRSigndeck.xml|QRSigndeck";

// Stands in the account list where a password's digest would; the login process puts its ticket in that place.
constexpr char QRLoginMarker[] = "QRCODELOGINMARK";
static_assert(sizeof QRLoginMarker == 16);

constexpr ZvClock::duration kLoadingPeriod = 120ms;
constexpr int kLoadingFrames = 8;
constexpr ZvClock::duration kGuideWatchPeriod = 120ms;
// Slow enough to be seen as a fade, quick enough to be gone as soon as the pointer is.
constexpr ZvClock::duration kGuideFade = 450ms;
constexpr UINT kGuideFadeSteps = kGuideFade / kWkAnimationStep;

constexpr BYTE kSpentCodeAlpha = 64;

constexpr PixColor kTipColor = 0xFF000000;
constexpr SIZE kLongTipSize = {325, 34};
constexpr LONG kMinTipHeight = 20;
constexpr LONG kMaxTipHeight = 35;
constexpr LONG kTipIconIndent = 21;

CZvStringW PicturePath(std::wstring_view name) { return GetResPath().append(L"QRLogin\\").append(name); }

void ShowPicture(IWkImageCtrl* control, const CZvBuffer& encoded) {
  CallIfPresent(control, &IWkImageCtrl::SetImageBuffer, encoded.GetBuffer());
}

void OpenLink(std::wstring_view address) {
  OpenSignedUrl(address, /*uin=*/0);
  ReportById(ReportId8002fb6);
}

// Unlike PtInRect, this counts the right and bottom edges as inside.
bool Encloses(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

}  // namespace

STDMETHODIMP CQRSigndeck::OnCreate(IWkElement* parent, IZvData*) {
  CreateFromXml(kLayout, parent);
  BindControls();
  m_guideFade = CreateAlphaAnimation(0, 255, kGuideFadeSteps);
  BindEvents();
  m_controls.ownerBanner = FindChildControl(parent, L"BannerPanel");
  return S_OK;
}

void CQRSigndeck::BindControls() {
  m_controls.titleLogo = FindChildControl<IWkImageCtrl>(this, L"TitleLogo");
  m_controls.title = FindChildControl<IWkTextLabel>(this, L"TitleContent");
  m_controls.tip = FindChildControl<IWkRichText>(this, L"TipContent");
  m_controls.tipFrame = FindChildControl(this, L"TipFrame");
  m_controls.tipLogo = FindChildControl<IWkImageCtrl>(this, L"TipLogo");
  m_controls.codeBackground = FindChildControl(this, L"PicBackground");
  m_controls.loading = FindChildControl<IWkImageCtrl>(this, L"Loading");
  m_controls.code = FindChildControl<IWkImageCtrl>(this, L"QRCode");
  m_controls.codeLogo = FindChildControl<IWkImageCtrl>(this, L"QRCodeLogo");
  m_controls.guide = FindChildControl<IWkImageCtrl>(this, L"QRGuidPic");
  m_controls.cancel = FindChildControl(this, L"CancelBtn");
}

void CQRSigndeck::BindEvents() {
  m_events.Bind(m_controls.cancel, WkEvent::kClick, &CQRSigndeck::OnCancelButton);
  m_events.Bind(m_controls.tip, WkEvent::kLinkClick, &CQRSigndeck::OnLinkClick);
}

STDMETHODIMP CQRSigndeck::OnDestroy() {
  m_inAttempt = false;
  m_timers.EraseAll();
  m_events.UnbindAll();
  m_controls = {};
  return FrameWrapper::OnDestroy();
}

STDMETHODIMP CQRSigndeck::OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) {
  const bool onCode = sender && (sender == m_controls.code || sender == m_controls.codeLogo);
  const bool onGuide = sender && sender == m_controls.guide;
  switch (message->id) {
    case WkMessage::MouseEnter:
    case WkMessage::MouseMove:
      if (onCode) OnPointerOverCode();
      break;
    case WkMessage::MouseUp:
      if (onCode) RequestQRCode();
      if (onGuide && m_bGuideShown && !m_strGuideUrl.empty()) OpenLink(m_strGuideUrl);
      break;
    default: break;
  }
  return FrameWrapper::OnFrameMessage(sender, message, handled, result);
}

STDMETHODIMP CQRSigndeck::GetAccountList(MultiLoginAccountList& list) {
  list = m_accountList;
  return S_OK;
}

STDMETHODIMP CQRSigndeck::IsWaiting(BOOL* waiting) { return ReturnValue(waiting, m_bLoading, E_INVALIDARG); }

STDMETHODIMP CQRSigndeck::Reset(BOOL begin) {
  SetHidden(!begin);
  CoverBanner(m_controls.ownerBanner, true);
  if (!begin) return S_OK;

  m_inAttempt = true;
  m_bCodeShown = false;
  SetTip(TipIcon::None, LoadPlatformString(L"QRLogin_Normal"));
  ShowGuide(false);
  StartLoading();
  IPCHandler::PostMessageTo(IpcWnd_LoginProcess, LoginIpc_QRStart);
  m_accountList = {};
  ReportById(ReportId8002fb0);
  m_attemptStart = ZvClock::now();
  return S_OK;
}

void CQRSigndeck::RequestQRCode() {
  if (std::exchange(m_bRefreshPending, true)) return;
  ShowGuide(false);  // The guide belongs to the code on show, which is about to be replaced.
  ShowControl(m_controls.code);
  ShowControl(m_controls.codeLogo, m_bCodeShown);
  CallIfPresent(m_controls.code, &IWkWin::SetCursor, L"arrow");
  StartLoading();
  IPCHandler::PostMessageTo(IpcWnd_LoginProcess, LoginIpc_QRStart);
  ReportById(ReportId8002fb4);
}

void CQRSigndeck::CancelQRLogin() {
  IPCHandler::PostMessageTo(IpcWnd_LoginProcess, LoginIpc_QRCancel);
  TakeCodeDown();
  WriteIfMultiLogin(false);
  HidePanel();
  RaiseEvent(QRPanelEvents::kCancelled, nullptr);
  CountAttemptTime();
}

// A success takes the guide down as a cancel does, or it would still be on show, with nothing to hide it, over the
// code of the next attempt.
void CQRSigndeck::TakeCodeDown() {
  ShowGuide(false);
  m_inAttempt = m_bGuideAvailable = m_bCodeShown = m_bRefreshPending = false;
  StopLoading();
  HideControl(m_controls.code);
  HideControl(m_controls.codeLogo);
}

void CQRSigndeck::HidePanel() {
  SetHidden(TRUE);
  CoverBanner(m_controls.ownerBanner, false);
  m_timers.EraseAll();
}

void CQRSigndeck::CountAttemptTime() const {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(ZvClock::now() - m_attemptStart);
  AddToReport(ReportId8002fb8, static_cast<DWORD>(seconds.count()));
}

STDMETHODIMP CQRSigndeck::OnSSOQREvent(QRLoginEventId id, IZvData* data) {
  if (!m_inAttempt) return S_OK;
  const DataBag event(data);
  switch (id) {
    case QRLoginEventId::NewCode: OnNewCode(event); break;
    case QRLoginEventId::TitleLogo: ShowPicture(m_controls.titleLogo, event.Get(SSOQREventData::kTitleLogo)); break;
    case QRLoginEventId::GuidePicture: OnGuidePicture(event); break;
    case QRLoginEventId::ScanState: OnScanState(event); break;
    case QRLoginEventId::Failed: OnFailure(event); break;
    case QRLoginEventId::Succeeded: OnSuccess(event); break;
    case QRLoginEventId::StartFailed:
      ShowFailurePicture(L"QRLogin_SSOFailed");
      WithdrawGuide();
      break;
  }
  return S_OK;
}

void CQRSigndeck::OnNewCode(const DataBag& event) {
  StopLoading();
  SetTip(TipIcon::None, event.Get(SSOQREventData::kUserInputText));
  SetControlText(m_controls.title, event.Get(SSOQREventData::kTitleText));
  ShowControl(m_controls.code);
  ShowControl(m_controls.codeLogo);
  ShowPicture(m_controls.code, event.Get(SSOQREventData::kPicture));
  ShowCodeSpent(false);
  SetCodeCursor(L"arrow");
  m_bCodeShown = true;
  m_bRefreshPending = false;
}

void CQRSigndeck::OnGuidePicture(const DataBag& event) {
  ShowPicture(m_controls.guide, event.Get(SSOQREventData::kGuidePicture));
  m_bGuideAvailable = true;
  m_strGuideUrl = event.Get(SSOQREventData::kGuideUrl);
  CallIfPresent(m_controls.guide, &IWkWin::SetCursor, m_strGuideUrl.empty() ? L"arrow" : L"hand");
  ReportById(ReportId8002fb7);
}

void CQRSigndeck::OnScanState(const DataBag& event) {
  if (event.Get(SSOQREventData::kScanState) != QRScanState::Scanned) return;
  SetTip(TipIcon::Success, event.Get(SSOQREventData::kScanText));
  WithdrawGuide();
  ReportById(ReportId8002fb1);
}

void CQRSigndeck::OnFailure(const DataBag& event) {
  if (m_bCodeShown) {
    StopLoading();
    SetTip(TipIcon::Error, event.Get(SSOQREventData::kFailMessage) + LoadPlatformString(L"QR_LinkString"));
    ShowCodeSpent(true);
  } else {
    ShowFailurePicture(L"QRLogin_Failed");
  }
  SetCodeCursor(L"hand");
  ReportById(m_bCodeShown ? ReportId8002fb2 : ReportId8002fb3);
  m_bRefreshPending = false;
  WithdrawGuide();
}

void CQRSigndeck::OnSuccess(const DataBag& event) {
  CZvStringW account = event.Get(SSOQREventData::kAccount);
  if (const DWORD uin = event.Get(SSOQREventData::kUin); account.empty() && uin != 0) account = Format(L"%u", uin);
  if (account.empty()) {
    m_bCodeShown = false;  // The code is spent.
    return OnFailure(event);
  }

  m_accountList.entries.push_back({.account = account,
                                   .password = CZvBuffer(BytesOf(QRLoginMarker)),
                                   .status = event.Get(SSOQREventData::kOnlineStatus)});
  RaiseEvent(QRPanelEvents::kSucceeded, DataBag::Create().Set(QRPanelEvents::kAccountName, account));
  IPCHandler::PostMessageTo(IpcWnd_Host, LoginIpc_QRSuccess);
  TakeCodeDown();
  HidePanel();
  CountAttemptTime();
}

void CQRSigndeck::OnCancelButton() {
  CancelQRLogin();
  ReportById(ReportId8002fb5);
}

void CQRSigndeck::OnLinkClick(const DataBag& link) {
  const CZvStringW label = link.Get(WkKey::kLabel);
  if (const auto address = m_links.FindUrl(label); address && *address == L"OnQRRefresh") {
    RequestQRCode();
    // The link goes with the text that the new code brings, and the focus would go nowhere with it.
    FocusControl(m_controls.cancel);
  } else if (address) {
    OpenLink(*address);
  } else if (label == L"Link_OpenIM_Web_Site") {
    OpenLink(LoadPlatformString(L"OpenIM_Web_Site_URL"));
  }
}

void CQRSigndeck::OnTimer(Timer id) {
  switch (id) {
    case Timer::Loading:
      CallIfPresent(m_controls.loading, &IWkImageCtrl::SetImageFile,
                    PicturePath(Format(L"%d.png", m_nLoadingFrame)).c_str());
      m_nLoadingFrame = m_nLoadingFrame % kLoadingFrames + 1;
      break;
    case Timer::GuideWatch: WatchGuide(); break;
  }
}

// The guide is offered on a code that is not about to be replaced.
void CQRSigndeck::OnPointerOverCode() {
  if (!m_bLoading) ShowGuide(true);
}

void CQRSigndeck::WatchGuide() {
  const RECT code = ReadValue(m_controls.code, &IWkWin::GetScreenRect);
  if (POINT pointer; GetCursorPos(&pointer) && !Encloses(code, pointer)) ShowGuide(false);
}

// What the guide tells no longer holds for the code on show.
void CQRSigndeck::WithdrawGuide() {
  m_bGuideAvailable = false;
  ShowGuide(false);
}

void CQRSigndeck::ShowGuide(bool show) {
  if (show == m_bGuideShown || (show && !m_bGuideAvailable)) return;
  if (show) {
    m_timers.SetInterval(Timer::GuideWatch, kGuideWatchPeriod);
  } else {
    m_timers.Erase(Timer::GuideWatch);
  }
  // The fade runs on the framework's timer, so the pointer that brought the guide is served all the while. One that is
  // turned back half-way goes back from where it got to, at the same pace.
  const float opacity = GuideOpacity();
  const float distance = show ? 1 - opacity : opacity;
  m_guideFadeStart = ZvClock::now() - std::chrono::duration_cast<ZvClock::duration>(kGuideFade * (1 - distance));
  if (m_guideFade) {
    m_guideFade->SetFrom(static_cast<BYTE>(std::lround(opacity * 255)));
    m_guideFade->SetTo(show ? 255 : 0);
    m_guideFade->SetDuration(static_cast<UINT>(std::max(1L, std::lround(distance * kGuideFadeSteps))));
    RestartAnimation(m_controls.guide, m_guideFade);
  } else {
    ShowControl(m_controls.guide, show);
  }
  m_bGuideShown = show;
}

// From 0, clear or hidden, to 1, opaque.
float CQRSigndeck::GuideOpacity() const {
  const float done =
      m_guideFadeStart
          ? std::clamp(std::chrono::duration<float>(ZvClock::now() - *m_guideFadeStart) / kGuideFade, 0.0F, 1.0F)
          : 1.0F;
  return m_bGuideShown ? done : 1 - done;
}

void CQRSigndeck::StartLoading() {
  m_bLoading = true;
  ShowControl(m_controls.loading);
  if (!m_bRefreshPending) HideControl(m_controls.codeBackground);
  m_timers.SetInterval(Timer::Loading, kLoadingPeriod);
}

void CQRSigndeck::StopLoading() {
  HideControl(m_controls.loading);
  ShowControl(m_controls.codeBackground);
  m_timers.Erase(Timer::Loading);
  m_bLoading = false;
}

void CQRSigndeck::ShowFailurePicture(LPCWSTR tipKey) {
  StopLoading();
  SetTip(TipIcon::Error, LoadPlatformString(tipKey));
  ShowControl(m_controls.code);
  HideControl(m_controls.codeLogo);
  CallIfPresent(m_controls.code, &IWkImageCtrl::SetImageFile, PicturePath(L"qr_failed.jpg").c_str());
  ShowCodeSpent(false);
}

// A code that can no longer be scanned stays in its place, faint, so that nobody holds a phone to it.
void CQRSigndeck::ShowCodeSpent(bool spent) {
  const BYTE alpha = spent ? kSpentCodeAlpha : 255;
  CallIfPresent(m_controls.code, &IWkWin::SetAlpha, alpha);
  CallIfPresent(m_controls.codeLogo, &IWkWin::SetAlpha, alpha);
}

void CQRSigndeck::SetCodeCursor(LPCWSTR cursor) {
  CallIfPresent(m_controls.code, &IWkWin::SetCursor, cursor);
  CallIfPresent(m_controls.codeLogo, &IWkWin::SetCursor, cursor);
}

void CQRSigndeck::SetTip(TipIcon icon, const CZvStringW& text) {
  const bool withIcon = icon != TipIcon::None;
  const CZvStringW iconPath = PicturePath(icon == TipIcon::Success ? L"success_icon.png" : L"error_icon.png");
  CallIfPresent(m_controls.tipLogo, &IWkImageCtrl::SetImageFile, withIcon ? iconPath.c_str() : L"");

  if (!m_controls.tip) return;
  m_controls.tip->SetTextColor(kTipColor);
  m_links.BuildLinkMarkup(m_controls.tip, FoldErrorCodeLine(text));
  LayoutTip(withIcon);
}

void CQRSigndeck::LayoutTip(bool withIcon) {
  IWkRichText* tip = m_controls.tip;
  SIZE text{};
  tip->MeasureText(ReadValue(tip, &IWkWin::GetSize).cx, &text);
  if (text.cx >= kLongTipSize.cx) {
    text = kLongTipSize;
    tip->SetSize(text.cx, text.cy);
  }

  const LONG indent = withIcon ? kTipIconIndent : 0;
  const LONG iconWidth = withIcon ? ReadValue(m_controls.tipLogo, &IWkWin::GetSize).cx : 0;
  tip->SetMargin({indent, 0, 0, 0});
  CallIfPresent(m_controls.tipFrame, &IWkWin::SetSize, iconWidth + indent + text.cx,
                std::clamp(text.cy, kMinTipHeight, kMaxTipHeight));
}
