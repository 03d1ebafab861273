// The spare: a login process that is started before there is a login for it, and in which the password is typed. A
// panel that shows its form has exactly one.

#include <fwbase/multi_login.h>

#include "panel/main_frame/main_frame.h"
#include "panel/panel_log.h"
#include "panel/processes/login_record.h"
#include "services/saved_login.h"

void CLoginMainFrame::StartSpareProcess() {
  if (Util::MultiLogin::GetIfLoginProcess() || m_spare.IsRunning() || !Window()) return;

  CProcessMgr& processes = CProcessMgr::Get();
  if (m_strMappingName.empty()) m_strMappingName = processes.Init(Window());

  // An earlier spare may still be on its way out. This tells it that it has been replaced, and keeps it from being
  // taken for the new one.
  IPCHandler::SetHwnd(IpcWnd_LoginProcess, nullptr);
  IPCHandler::SetHwnd(IpcWnd_PwdClient, nullptr);

  processes.CreateLock();
  m_spare = processes.CreateNewYuvo(FormatSpareArgument(m_strMappingName));
  m_timers.SetInterval(Timer::SpareWatch, 500ms);

  // A typed password stays behind in the process that it was typed into.
  if (!IsSavedPasswordRecord(m_bufPwd)) {
    ClearPasswordBuffers();
    ShowSavedPassword();
  }
}

// Without a spare the password field is dead. One that keeps dying before it is ready is given up until the next press
// of the login button.
void CLoginMainFrame::WatchSpareProcess() {
  constexpr int kMostRestarts = 3;
  if (m_handOver || m_spare.IsRunning()) return;

  if (m_spareRestarts++ < kMostRestarts) {
    WriteLog(LogLevel::Progress, kPanelLog, L"the spare has ended, and another starts");
    StartSpareProcess();
    // A code on show is the dead spare's, and nobody would answer the phone that reads it. The new spare is asked for
    // one as soon as it is there.
    if (m_nMode == LoginMode::QRCode && IsControlShown(m_controls.qrPanel)) m_controls.qrPanel->Reset(TRUE);
  } else {
    m_timers.Erase(Timer::SpareWatch);
  }
}
