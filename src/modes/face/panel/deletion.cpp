// Deleting an enrolment. It goes from the store first; the server is told afterwards, and its answer is not awaited.
#include "modes/face/panel/face_signdeck.h"

STDMETHODIMP CFaceSigndeck::UnbindAccount(LPCWSTR account) {
  if (!RemoveEnrolment(CZvStringW(AsView(account)))) return E_FAIL;
  if (GetFaceLoginAccountCount() == 0) SetIfFaceLogin(false);
  return S_OK;
}

void CFaceSigndeck::OnDeleteButton() {
  if (m_state == FaceState::Detected) return m_timers.Erase(Timer::ShowRecognised);

  const std::vector<CZvStringW> accounts = GetFaceLoginAccounts();
  if (accounts.size() != 1) return SetState(FaceState::DeleteAccounts);
  ReportDeletion(SUCCEEDED(UnbindAccount(accounts.front().c_str())), 1s);
}

void CFaceSigndeck::EnterDeleteAccounts() {
  const bool isFirstVisit = !m_deleteView;
  if (isFirstVisit) m_deleteView = CreateMultiDeleteFrame();
  if (isFirstVisit && m_deleteView) {
    m_deleteView->OnCreate(this, nullptr);
    BindButtons(m_deleteView, {{L"DeleteCancel", nullptr, [this] { ShowManagerOrIntroduction(); }}});
    m_events.Bind(m_deleteView, DeleteFrameEvents::AccountDeleted, &CFaceSigndeck::OnDeleteFrameEvent);
  }
  ShowView(m_deleteView);
  CallIfPresent(m_deleteView, &IMultiDeleteFrame::RefreshAccounts);
  m_tip.Show(L"FaceLogin_DeleteTip2", 50s);
  m_timers.SetTimeout(Timer::StopVideo, kStopVideoDelay);
}

void CFaceSigndeck::OnDeleteFrameEvent(const DataBag& event) {
  const CZvStringW account = event.Get(filed_Account);
  if (account.empty()) return;

  const bool deleted = RemoveEnrolment(account);
  // The tile went with the click, and comes back for an account that is still enrolled.
  if (!deleted) CallIfPresent(m_deleteView, &IMultiDeleteFrame::RefreshAccounts);
  ReportDeletion(deleted, 2s);
}

void CFaceSigndeck::DeleteVerifiedAccount() {
  m_input.EnableInputControls(true);
  RemoveFaceLoginAccount(m_bindAccount);
  m_server.SendAccountRequestToServer(m_bindAccount);
  m_input.RefreshEnrolledAccounts();
  m_tip.Show(L"FaceLogin_StartDeleteCall", kBusyTipTime, TipIcon::Plain);
}

bool CFaceSigndeck::RemoveEnrolment(const CZvStringW& account) {
  if (!RemoveFaceLoginAccount(account)) return false;
  m_server.SendAccountRequestToServer(account);
  return true;
}

void CFaceSigndeck::ReportDeletion(bool deleted, ZvClock::duration timeToRead) {
  m_tip.Show(deleted ? L"FaceLogin_DeleteSucceed" : L"FaceLogin_DeleteFail", 3s, TipIcon::Success);
  if (deleted && GetFaceLoginAccountCount() == 0) m_timers.SetTimeout(Timer::IntroduceAfterDelete, timeToRead);
}
