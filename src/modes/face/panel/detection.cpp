// Signing in by face: faces go to the server, one at a time, until it names an enrolled account or the time is up.
#include "framework/head_image.h"
#include "modes/face/panel/face_signdeck.h"
#include "modes/face/panel/sound.h"
#include "modes/face/server/reply.h"
#include "services/accounts.h"
#include "services/log.h"
#include "services/report_ids.h"
#include "services/usage_counters.h"

namespace {

constexpr auto kDetectTime = 30s;
constexpr auto kDetectCheckPeriod = 5s;
constexpr auto kRebindTipTime = 10min;
// The user sees who was recognised, and can still cancel.
constexpr auto kLoginDelay = 3s;

}  // namespace

void CFaceSigndeck::EnterDetect() {
  if (CreateView(m_detectView, L"Detect_Frame",
                 {{L"cancelDetectBtn", ReportId80029e0, [this] { ReturnToManager(); }}})) {
    m_timers.SetInterval(Timer::DetectTimeOut, kDetectCheckPeriod);
  }
  StartVideo();
  ShowView(m_detectView);
  m_detectStart = ZvClock::now();
  m_detectSent = m_detectUploadFailed = m_detectingTipShown = false;
}

void CFaceSigndeck::OnDetectFace(const DataBag& face) {
  m_detectSent = true;
  if (!face || m_state != FaceState::Detect) return;

  m_captures.front().Load(face);
  if (!m_server.HasCurrentTransfer()) m_server.SendDetectDataToServer(m_input.GetAccount(), m_captures.front());
}

void CFaceSigndeck::OnDetectReply(std::string_view body) {
  const int ret = GetJsonInt(body, "ret");
  WriteLog(LogLevel::Progress, kFaceLog, L"FLS_Detect ret:%d", ret);
  m_detectUploadFailed = false;
  if (ret != 0) return;

  m_recognisedAccount = GetJsonString(body, "yuvos");
  if (m_recognisedAccount.empty() || !FindFaceLoginAccount(m_recognisedAccount)) {
    // The server has missed its deletion.
    m_server.SendAccountRequestToServer(m_recognisedAccount);
    return;
  }
  SetState(FaceState::Detected);
  CallIfPresent(m_renderer, &IFaceVedioRenderer::Flash, 1);
  m_timers.SetTimeout(Timer::Login, kLoginDelay);
  PlayFaceSound(L"DetectSuccees.WAV");
}

// The rebind view then blames the connection and not the face. A server that refuses the connection will not take the
// next face either, and is reported at once; one that is only slow gets the whole time.
void CFaceSigndeck::OnDetectTransferFailed(HttpResult result) {
  m_detectUploadFailed = true;
  if (result == HttpResult::NetworkError) SetState(FaceState::Rebind);
}

void CFaceSigndeck::CheckDetectTime() {
  const bool isOverdue = m_state == FaceState::Detect && ZvClock::now() - m_detectStart > kDetectTime;
  if (isOverdue && SUCCEEDED(CheckVideoDevice()) && IsFrameSeen()) SetState(FaceState::Rebind);
}

void CFaceSigndeck::EnterRebind() {
  CreateView(m_rebindView, L"ReBindFrame",
             {{L"ReCancelBtn", ReportId80029e0, [this] { ReturnToManager(); }},
              {L"ReCaptureBtn", nullptr, [this] { SetState(FaceState::Detect); }}});
  ShowView(m_rebindView);

  if (m_detectUploadFailed && IsFrameSeen()) {
    m_tip.Show(L"FaceLogin_CheckOverTime", kRebindTipTime, TipIcon::Plain);
    return;
  }
  ReportById(m_detectSent ? ReportId80029e2 : ReportId80029e1);
  m_tip.Show(m_detectSent ? L"FaceLogin_RebindInfo2" : L"FaceLogin_RebindInfo", kRebindTipTime, TipIcon::Plain);
}

void CFaceSigndeck::EnterDetected() {
  ShowView(m_detectView);
  m_timers.SetTimeout(Timer::ShowRecognised, 200ms);
}

void CFaceSigndeck::ShowSucceedFrame() {
  CreateView(m_succeedFrame, L"SucceedFrame", {});
  const DataBag info = GetAccountInfo(m_recognisedAccount);
  SetControlText(FindChildControl<IWkTextLabel>(m_succeedFrame, L"uin"), m_recognisedAccount);
  SetControlText(FindChildControl<IWkTextLabel>(m_succeedFrame, L"nickName"), info.Get(AccountRecord::kNickName));
  CallIfPresent(FindChildControl(m_succeedFrame, L"headFrameImage"), &IWkWin::SetBkImage,
                CreateHeadImage(info.Get(AccountRecord::kHeadFile)));
  m_tip.Hide();
  ShowControl(m_succeedFrame);
}

void CFaceSigndeck::LoginRecognisedAccount() {
  if (m_recognisedAccount.empty()) return;

  const DataBag event = DataBag::Create()
                            .Set(FacePanelEvents::kAccount, std::exchange(m_recognisedAccount, {}))
                            .Set(FacePanelEvents::kLoginState, m_loginStatus);
  if (!m_bindAccount.empty()) event.Set(FacePanelEvents::kRefreshAllAccount, true);
  SetIfFaceLogin(true);
  SetIfFaceLoginManager(false);
  HideControl(m_succeedFrame);
  EnableControl(m_settingButton);
  // Last, as the owner may close the panel when it hears.
  const CComPtr<IWkFrame> self(AsFrame());
  RaiseEvent(FacePanelEvents::kRecognised, event);
}
