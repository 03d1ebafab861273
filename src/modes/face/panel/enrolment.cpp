// Enrolling a face: five captures, the account and its check, and the upload.
#include <basekit/account.h>
#include <fwbase/multi_login.h>

#include "modes/face/panel/face_signdeck.h"
#include "modes/face/panel/sound.h"
#include "modes/face/server/reply.h"
#include "modes/face/sso/sso_client.h"
#include "services/accounts.h"
#include "services/log.h"
#include "services/report_ids.h"

namespace {

constexpr auto kCaptureReminderPeriod = 90s;
constexpr auto kBindTime = 30s;
constexpr auto kTimeOutTipTime = 3s;
constexpr int kHttpOk = 200;

}  // namespace

void CFaceSigndeck::OnBindButton() {
  if (m_state == FaceState::Detected) return;
  if (GetFaceLoginAccountCount() < kMaxFaceLoginAccounts) return SetState(FaceState::Capture);
  m_tip.Show(L"FaceLogin_AddError", 3s);
}

void CFaceSigndeck::EnterCapture() {
  CreateView(m_captureView, L"CaptureFaceFrame",
             {{L"cancelCaptureBtn", ReportId80029d8, [this] { ReturnToManager(); }},
              {L"captrue_nextBtn", ReportId80029d7, [this] { SetState(FaceState::AccountInput); }}});
  StartVideo();
  ShowView(m_captureView);
  HideControl(FindChildControl(m_captureView, L"captrue_nextBtn"));
  m_timers.SetInterval(Timer::CaptureReminder, kCaptureReminderPeriod);
  m_captureHeldUntil = {};
}

void CFaceSigndeck::OnCaptureFace(const DataBag& face) {
  if (m_state != FaceState::Capture || ZvClock::now() < m_captureHeldUntil) return;

  ShowCaptureProgress();
  m_captures[m_captureCount++].Load(face);
  if (face) PlayFaceSound(L"captureSuccece.wav");
  if (m_captureCount < kCapturesPerFace) return;

  // Not through SetState, as the view stays.
  m_captureCount = 0;
  m_state = FaceState::CaptureDone;
  m_renderer->SetState(m_state);
  HideControl(FindChildControl(m_captureView, L"CaptureFaceInfo"));
  m_tip.Show(L"FaceLogin_CaptureSucceess", 20s, TipIcon::Success);
  const auto next = FindChildControl(m_captureView, L"captrue_nextBtn");
  ShowControl(next);
  FocusControl(next);
  m_timers.SetTimeout(Timer::StopVideo, kStopVideoDelay);
}

void CFaceSigndeck::ShowCaptureProgress() {
  m_tip.ShowText(Format(L"%s%d/%u", LoadPlatformString(L"FaceLogin_Capturing"), m_captureCount + 1, kCapturesPerFace),
                 FaceTip::kUntilReplaced, TipIcon::Plain);
}

void CFaceSigndeck::RemindOfCapture() {
  if (m_state == FaceState::Capture && IsFrameSeen() && m_captureCount < kCapturesPerFace - 1) {
    m_tip.Show(L"FaceLogin_CheckCaptureFace", kCaptureReminderPeriod);
  }
}

void CFaceSigndeck::EnterAccountInput() {
  if (!m_input.GetFrame()) AttachInputFrame();
  ShowView(m_input.GetFrame());
  m_input.Begin(m_presetAccount);

  m_bindPending = false;
  EndAccountCheck();
  m_timers.Erase(Timer::BindTimeOut);
  // Until the form is left: reading the terms and typing can take longer than any time that a tip could be given.
  m_tip.Show(L"FaceLogin_BindTip", FaceTip::kUntilReplaced);
}

void CFaceSigndeck::AttachInputFrame() {
  m_input.Attach(this);
  BindButtons(m_input.GetFrame(), {{L"SureOk", ReportId80029d9, [this] { OnSureOk(); }},
                                   {L"SureCancel", ReportId80029da, [this] { ReturnToManager(); }}});
}

void CFaceSigndeck::OnSureOk() {
  m_bindAccount = m_input.GetAccount();
  const auto digest = m_input.Validate();
  if (!digest) return;

  m_input.EnableInputControls(false);
  m_tip.ShowBusy(L"FaceLogin_StartBindCall", kBusyTipTime);
  if (const auto status = m_input.GetStatus()) m_loginStatus = *status;
  m_checkPending = m_bindPending = true;
  SetSSOCheckPending(true);
  // Also the end of a check that could not even be started.
  m_timers.SetTimeout(Timer::BindTimeOut, kBindTime);
  StartFaceAccountCheck(GetWindowHandle(this), m_bindAccount, *digest);
}

void CFaceSigndeck::OnCheckAccountResult(const DataBag& result) {
  if (!m_checkPending) return;
  EndAccountCheck();
  Util::MultiLogin::MarkLoginState(0, LoginState_Cancelled);

  if (const AccountCheck verdict = result.Get(kAccountCheckResult); verdict == AccountCheck::NotKept) {
    // Without the remembered password the face could never sign the account in.
    m_bindPending = false;
    OnBindFailed(L"FaceLogin_BindFailed");
  } else if (verdict != AccountCheck::Verified) {
    m_tip.Show(verdict == AccountCheck::TimedOut ? L"FaceLogin_CheckOverTime" : L"FaceLogin_InPutCorrectPwd", 5s);
    m_input.EnableInputControls(true);
    m_bindPending = false;
  } else if (m_state == FaceState::AccountInput) {
    m_server.SendCaptureDataToServer(m_bindAccount, m_captures);
    if (!m_tip.ShowBusy(L"FaceLogin_StartBindCall", kBusyTipTime)) m_input.EnableInputControls(true);
  } else if (m_state == FaceState::DeleteAccounts) {
    DeleteVerifiedAccount();
  }
}

void CFaceSigndeck::OnBindReply(std::string_view body) {
  m_bindPending = false;
  if (const int ret = GetJsonInt(body, "ret"); ret != 0 && ret != kHttpOk) {
    WriteLog(LogLevel::Progress, kFaceLog, L"FLS_BindUser ret:%d", ret);
    return OnBindFailed(L"FaceLogin_BindFailed");
  }
  // First, because a new account record takes its status from the enrolment.
  if (!AddFaceLoginAccount(m_bindAccount, m_input.GetStatus().value_or(static_cast<WORD>(OnlineStatus::Invisible)))) {
    WriteLog(LogLevel::Progress, kFaceLog, L"the enrolment could not be saved");
    return OnBindFailed(L"FaceLogin_BindFailed");
  }

  if (!GetAccountInfo(m_bindAccount)) {
    SaveCheckedAccountRecord();
  } else if (m_loginStatus != kNoStatus) {
    UpdateAccountState(m_bindAccount, m_loginStatus);
  }
  m_tip.Show(L"FaceLogin_BindSucceed", 3s, TipIcon::Success);
  m_timers.SetTimeout(Timer::DetectAfterBind, 2s);
}

void CFaceSigndeck::OnBindFailed(LPCWSTR why) {
  m_tip.Show(why, 20s, TipIcon::Plain);
  m_input.EnableInputControls(true);
}

// A server that cannot be reached says so at once, rather than keeping the user waiting for the time-out. The pictures
// stay, for the next try.
void CFaceSigndeck::OnBindTransferFailed() {
  if (!std::exchange(m_bindPending, false)) return;
  m_timers.Erase(Timer::BindTimeOut);
  OnBindFailed(L"FaceLogin_CheckOverTime");
}

void CFaceSigndeck::OnBindTimeOut() {
  EndAccountCheck();
  if (m_state != FaceState::AccountInput || !std::exchange(m_bindPending, false)) return;

  m_server.CancelCurrentTransfer();
  Util::MultiLogin::MarkLoginState(0, LoginState_Cancelled);
  SetState(FaceState::Capture);
  m_tip.Show(L"FaceLogin_TipTimeOUt", kTimeOutTipTime);
  m_captureHeldUntil = ZvClock::now() + kTimeOutTipTime;
}

// Nothing that is still on its way may enrol the face, or speak up, once the user has left the form.
void CFaceSigndeck::AbandonBind() {
  m_timers.Erase(Timer::BindTimeOut);
  if (std::exchange(m_bindPending, false)) m_server.CancelCurrentTransfer();
  EndAccountCheck();
}

void CFaceSigndeck::EndAccountCheck() {
  if (std::exchange(m_checkPending, false)) SetSSOCheckPending(false);
}
