#include "panel/manager/manager.h"

#include <fwbase/reports.h>
#include <fwutil/app_framework.h>
#include <fwutil/window_animation.h>
#include <sharekit/system.h>
#include <signdeck/host_services.h>

#include "dialogs/simple_exception_frame.h"
#include "framework/main_window.h"
#include "framework/message_loop_end.h"
#include "framework/window_animation.h"
#include "modes/face/account_store.h"
#include "modes/face/panel/face_signdeck.h"
#include "panel/main_frame/main_frame.h"
#include "panel/panel_log.h"
#include "services/capable_machine.h"
#include "services/command_line.h"

namespace {

// The window makes its entrance once in a process.
bool g_isFirstShow = true;

}  // namespace

STDMETHODIMP CSigndeckMgr::Initialize() {
  m_loginStateSink.Subscribe();
  return S_OK;
}

STDMETHODIMP CSigndeckMgr::Uninitialize() {
  m_placer.FreeEntries();
  m_reportSink.Unsubscribe();
  m_loginStateSink.Unsubscribe();
  return S_OK;
}

bool CSigndeckMgr::CreateMainFrame(LPCWSTR account) {
  if (m_spMainFrame) return true;
  const CComPtr<ILoginMainFrame> frame = m_spMainFrame = CreateLoginMainFrame();
  if (!frame) return false;

  frame->SetInitialAccount(account);
  if (FAILED(frame->OnCreate(nullptr, nullptr))) {
    CloseMainFrame();
    QuitMessageLoop();
    return false;
  }

  m_frameEvents.Bind(frame, LoginFrameEvent::kMoved, [this](const DataBag& event) {
    if (event) m_placer.OnMainFrameMoved({event.Get(LoginFrameEvent::kOffsetX), event.Get(LoginFrameEvent::kOffsetY)});
  });
  m_frameEvents.Bind(frame, LoginFrameEvent::kLoginStarting, &CSigndeckMgr::OnLoginStarting);
  m_frameEvents.Bind(frame, LoginFrameEvent::kLoginNotStarted, &CSigndeckMgr::ShowDefaultPanel);
  return true;
}

void CSigndeckMgr::ShowMainFrame() {
  const CComPtr<ILoginMainFrame> frame = m_spMainFrame;
  if (!frame) return;
  if (Util::MultiLogin::GetIfLoginProcess() || !std::exchange(g_isFirstShow, false) || !IsCapableMachine()) {
    frame->ShowWindow(SW_SHOW);
    return;
  }

  // The field draws itself, dots and all, from the first frame of the drop. The spare's edit, which would trail behind
  // the moving card, may lie on it once the card has settled.
  Util::Misc::ShowWnd_Animation(frame, [](WndAnimationStep step, float progress) {
    if (step == WndAnimationStep::Settle && progress >= 1) WriteLog(LogLevel::Progress, kPanelLog, L"pPwdEdit show");
  });
}

void CSigndeckMgr::CloseMainFrame() {
  m_frameEvents.UnbindAll();
  CallIfPresent(std::exchange(m_spMainFrame, nullptr), &ILoginMainFrame::CloseMiniHiddenWnd);
}

void CSigndeckMgr::OnCloseCallback(Async) {
  if (m_spMainFrame) {
    CloseMainFrame();
    CallIfPresent(QueryPlatformService<IPanelHostService>(), &IPanelHostService::SetLoginFrame, nullptr);
  }
  m_pwdClient.Destroy();
}

STDMETHODIMP CSigndeckMgr::ShowSigndeck(DWORD, LPCWSTR account) {
  if (!CreateMainFrame(account)) return S_OK;
  m_placer.PlaceMainFrame(m_spMainFrame);
  m_spMainFrame->SwitchLoginMode(LoginMode::Single, /*animate=*/FALSE);
  ShowMainFrame();
  return S_OK;
}

STDMETHODIMP CSigndeckMgr::ShowSigndeckMulti() {
  if (!m_spMainFrame) {
    if (!CreateMainFrame()) return S_OK;
    m_spMainFrame->SwitchLoginMode(LoginMode::Multi, /*animate=*/FALSE);
  }
  m_placer.PlaceMainFrame(m_spMainFrame);
  ShowMainFrame();
  return S_OK;
}

HRESULT CSigndeckMgr::ShowDefaultPanel() {
  if (!HasCmdLineSwitch(SwitchMLogin) && GetIfMultiLogin().value_or(false)) {
    CallIfPresent(m_spMainFrame, &IWkFrame::ShowWindow, SW_HIDE);
    return ShowSigndeckMulti();
  }
  if (!m_spMainFrame || HasSingleLoginSwitch()) return E_FAIL;
  ShowMainFrame();
  return S_OK;
}

STDMETHODIMP CSigndeckMgr::ShowMessage(LPCWSTR text) {
  if (!CreateMainFrame()) return E_FAIL;
  if (const auto panel = GetMainPanel()) ShowSimpleMessage(CZvStringW(AsView(text)), panel);
  if (!IsControlShown(m_spMainFrame)) {
    m_placer.PlaceMainFrame(m_spMainFrame);
    ShowMainFrame();
  }
  return S_OK;
}

STDMETHODIMP CSigndeckMgr::ShowWindowAnimated(IWkFrame* frame) {
  ShowWindowDropIn(frame);
  return S_OK;
}

HRESULT CSigndeckMgr::EnterLogining() {
  if (g_dwLoginProcessSlot != 0 || !CreateMainFrame()) return E_FAIL;
  m_spMainFrame->SetLoginState(LoginViewState::Logining);
  PreloadClient();
  return S_OK;
}

void CSigndeckMgr::PreloadClient() { Util::FS::LoadRDOCache(Util::Sys::GetGlobalSysDir()); }

void CSigndeckMgr::OnLoginStarting() {
  EnterLogining();
  WriteLog(LogLevel::Progress, L"PerfStand.ShowLoginingPanel.End", L"");
  PerfDataReportUtil::SetPerfReportDataForWord(L"wShowLoginingPanelTime", ZvClock::TickCount(),
                                               PerfDataReportUtil::Mark::End);
  Util::Misc::InitAppFrameworkOnce();
  CallIfPresent(QueryPlatformService<IPanelHostService>(), &IPanelHostService::SetLoginFrame, m_spMainFrame);
}

STDMETHODIMP CSigndeckMgr::GetHostSink(ISigndeckHostSink** sink) {
  return sink ? CComPtr(m_hostSink.Get()).CopyTo(sink) : E_FAIL;
}

STDMETHODIMP CSigndeckMgr::GetMainFrame(IWkFrame** frame) {
  if (!frame) return E_INVALIDARG;
  return m_spMainFrame ? m_spMainFrame.CopyTo(frame) : S_OK;
}

STDMETHODIMP CSigndeckMgr::GetMainFrameEx(IWkFrame** frame, BOOL* found) {
  if (!m_spMainFrame || !frame || !found) return E_FAIL;
  *found = TRUE;
  return m_spMainFrame.CopyTo(frame);
}

HRESULT CSigndeckMgr::GetMainFrameWindow(HWND* window) {
  return CreateMainFrame() ? ReturnValue(window, GetWindowHandle(m_spMainFrame), E_FAIL) : E_FAIL;
}

HRESULT CSigndeckMgr::GetCurrentUin(DWORD* uin) {
  return CallIfPresent(m_spMainFrame, &ILoginMainFrame::GetCurrentUin, uin);
}

STDMETHODIMP CSigndeckMgr::QueryMainFrameRect(RECT* rect) {
  if (!rect) return E_FAIL;
  *rect = m_placer.GetMainFrameRect(ReadValue(m_spMainFrame, &ILoginMainFrame::GetCurrentUin));
  return S_OK;
}

STDMETHODIMP CSigndeckMgr::IsMultiLoginAllowed(BOOL* allowed) {
  if (!allowed) return E_INVALIDARG;
  const std::optional<bool> multi = GetIfMultiLogin();
  *allowed = multi.value_or(false);
  return multi ? S_OK : E_FAIL;
}

STDMETHODIMP CSigndeckMgr::SetIfMultiLogin(BOOL multi) { return WriteIfMultiLogin(multi); }

STDMETHODIMP CSigndeckMgr::IsFaceLoginAccount(LPCWSTR account) {
  return FindFaceLoginAccount(CZvStringW(AsView(account))) ? S_OK : E_FAIL;
}

STDMETHODIMP CSigndeckMgr::ShowFaceLogin(LPCWSTR account) {
  if (!m_spFaceSigndeck) m_spFaceSigndeck = CreateFaceSigndeck();
  CallIfPresent(m_spFaceSigndeck, &IFaceSigndeck::UnbindAccount, account);
  return S_OK;
}

STDMETHODIMP CSigndeckMgr::GetProcessFlag(DWORD* processId) {
  return ReturnValue(processId, CProcessMgr::Get().GetLastProcessId(), S_OK);
}

HRESULT CSigndeckMgr::CollectReportFields(IReportItemCollector* collector) {
  constexpr int kAccountsOfLogin = 106;
  if (!collector) return E_INVALIDARG;

  BYTE count = 0;
  for (size_t index = 0; index < LoginRecord::kGroups; ++index) count += m_multiLoginInfo.At(index).account[0] != L'\0';
  if (count != 0) {
    collector->AddItem(DataBag::Create().Set(ReportItem::kIndex, kAccountsOfLogin).Set(ReportItem::kByteValue, count));
  }
  return S_OK;
}
