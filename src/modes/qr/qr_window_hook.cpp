#include "modes/qr/qr_window_hook.h"

#include <signdeck/ipc.h>

#include "services/command_line.h"
#include "services/config.h"
#include "services/resources.h"

namespace {

// The service's own texts give way to the bundle's.
void AddLocalTexts(const DataBag& event) {
  using namespace SSOQREventData;
  for (const Key<CZvStringW> key : {kUserInputText, kUserConfirmText, kTimeoutText, kTitleText}) {
    event.Set(key, LoadPlatformString(CZvStringW(key.name) + L"YuvoI"));
  }
  if (event.Get(kErrorCode) == kQRErrorExpired) event.Set(kFailMessage, event.Get(kTimeoutText));
}

}  // namespace

QRLoginWindowHook& QRLoginWindowHook::GetInstance() {
  static QRLoginWindowHook instance;
  return instance;
}

void QRLoginWindowHook::Hook(HWND mainWindow) {
  if (!mainWindow || std::exchange(m_mainWindow, mainWindow) == mainWindow) return;
  m_subclass.emplace(mainWindow, [this](HWND, UINT message, WPARAM wParam, LPARAM) {
    OnMessage(message, wParam);
    return std::nullopt;
  });
  // The panel may have asked for a code before there was anybody here to hear it.
  if (HasCmdLineSwitch(kLoginArgumentMark)) IPCHandler::PostMessageTo(IpcWnd_Host, LoginIpc_QRNotifyHost);
}

void QRLoginWindowHook::Unhook() {
  m_panel = nullptr;
  m_subclass.reset();
  m_callback.reset();
  m_ticket = {};
}

void QRLoginWindowHook::OnMessage(UINT message, WPARAM wParam) {
  switch (message) {
    case LoginIpc_QRNotifyHost:
      if (ReadValue(m_panel, &IQRSigndeck::IsWaiting)) IPCHandler::PostMessageTo(IpcWnd_LoginProcess, LoginIpc_QRStart);
      break;
    case LoginIpc_QRStart: StartService(); break;
    case LoginIpc_QRCancel: CancelService(); break;
    case LoginIpc_QREvent: ForwardToPanel(static_cast<QRLoginEventId>(wParam)); break;
    case LoginIpc_QRStartFailed:
      CallIfPresent(m_panel, &IQRSigndeck::OnSSOQREvent, QRLoginEventId::StartFailed, nullptr);
      break;
    default: break;
  }
}

void QRLoginWindowHook::StartService() {
  m_ticket = {};
  m_callback.emplace().Bind({.onEvent = {this, &QRLoginWindowHook::OnSSOQRCallback}});
  if (FAILED(CallIfPresent(QueryPlatformService<ISSOQRService>(), &ISSOQRService::Start, m_callback->Get()))) {
    IPCHandler::PostMessageTo(IpcWnd_Host, LoginIpc_QRStartFailed);
  }
}

void QRLoginWindowHook::CancelService() {
  m_ticket = {};
  m_callback.reset();
  CallIfPresent(QueryPlatformService<ISSOQRService>(), &ISSOQRService::Cancel);
}

void QRLoginWindowHook::ForwardToPanel(QRLoginEventId id) {
  const CComPtr<IQRSigndeck> panel = m_panel;
  if (!panel) return;
  const DataBag event = IPCHandler::GetShareInfo(kShareQRLogin);
  AddLocalTexts(event);
  panel->OnSSOQREvent(id, event);
}

HRESULT QRLoginWindowHook::OnSSOQRCallback(QRLoginEventId id, const DataBag& event) {
  if (!HasCmdLineSwitch(kLoginArgumentMark)) return S_OK;
  if (!event) return E_FAIL;

  m_ticket = event.Get(SSOQREventData::kTicket, m_ticket);
  event.Remove(SSOQREventData::kTicket);
  // Sent, not posted: the bag must have been read before the next event replaces it.
  IPCHandler::SetShareInfo(kShareQRLogin, event);
  IPCHandler::SendMessageTo(IpcWnd_Host, LoginIpc_QREvent, static_cast<WPARAM>(id));
  return S_OK;
}

bool CheckFirstTimeQRLogin() {
  constexpr ConfigValue<bool> kWasAsked{{kSigndeckConfig, L"IfFirstTimeQRLogin"}, {L"IfFirstTimeQRLogin"}};
  const DataBag node = kWasAsked.node.OpenOrCreate();
  const bool isFirstTime = node && !node.Get(kWasAsked.key);
  node.Set(kWasAsked.key, true);
  return isFirstTime;
}
