#include "panel/processes/password_client.h"

#include <sharekit/handle.h>
#include <signdeck/ipc.h>
#include <wk/pwd_client.h>

#include "framework/bubble_tips.h"
#include "framework/controls.h"
#include "framework/layout.h"
#include "panel/panel_log.h"
#include "services/resources.h"

void COPPwdClient::Create() {
  if (m_frame) return;
  m_frame = CreateWkFrameFromLayout(GetXtmlPath() + L"Signdeck2\\LoginMainFrame.xml|OPPwdClient", nullptr);
  if (!m_frame) return;

  m_edit = FindChildControl<IWkSafeEdit>(m_frame, L"PassWord_SafeEdit");
  const HWND window = GetWindowHandle(m_frame);
  IPCHandler::SetHwnd(IpcWnd_PwdClient, window);

  m_messages.AttachSink(m_frame);
  m_messages.RegisterFull(m_frame, WkMessage::WindowMessage, {this, &COPPwdClient::OnPeerRequest});
  m_messages.Register(m_frame, WkMessage::SysCommand,
                      [](const tagBaseArg& message) { return message.code == SC_CLOSE; });
  // Nor can another program close it: the panel's field would be dead. A close of the whole spare ends it.
  m_messages.Register(m_frame, WkMessage::CloseRequest, [] { return true; });

  if (m_edit) {
    m_edit->SetCueText(LoadPlatformString(L"Signdeck_InputPwdHere"));
    m_messages.Register(m_edit, WkMessage::KeyDown, &COPPwdClient::OnEditKey);
    m_events.Bind(m_edit, WkEvent::kEditChanged, &COPPwdClient::OnEditChanged);
    m_edit->ActivateEdit();
  }
  IPCHandler::SendMessageTo(IpcWnd_Host, LoginIpc_PwdClientReady, reinterpret_cast<WPARAM>(window));
}

void COPPwdClient::Destroy() {
  m_edit.Reset();
  CloseControl(std::exchange(m_frame, nullptr));
}

CZvBuffer COPPwdClient::GetPasswordBuffer() const {
  CComPtr<IZvBuffer> digest;
  CallIfPresent(m_edit, &IWkSafeEdit::GetPasswordBuffer, &digest);
  return CZvBuffer(digest.Get());
}

void COPPwdClient::ReleaseIpcSlot() const {
  if (m_frame && GetWindowHandle(m_frame) == IPCHandler::GetHwnd(IpcWnd_PwdClient)) {
    IPCHandler::SetHwnd(IpcWnd_PwdClient, nullptr);
  }
}

HRESULT COPPwdClient::OnPeerRequest(tagBaseArg* message, BOOL* handled, LRESULT* result) {
  const auto request = static_cast<WkPwdRequest>(message->code);
  if (request == WkPwdRequest::SetHidden) ShowControl(m_frame, message->wParam == 0);

  const CComPtr<IWkSafeEdit> edit = m_edit;
  if (!edit) return S_OK;

  const auto answer = [&](LRESULT value) {
    *result = value;
    *handled = TRUE;
  };
  switch (request) {
    case WkPwdRequest::HasPassword: answer(!GetPasswordBuffer().IsEmpty()); break;
    case WkPwdRequest::QueryDots: answer(edit->QueryEditState()); break;
    case WkPwdRequest::SetEnabled: edit->SetEditFlag(static_cast<uint8_t>(message->wParam)); break;
    case WkPwdRequest::SetMask: {
      const ScopedValue quiet(m_notifyChanges, false);
      edit->SetEditValue(static_cast<int8_t>(message->wParam));
      break;
    }
    case WkPwdRequest::Activate: edit->ActivateEdit(); break;
    case WkPwdRequest::SetFocus: edit->SetFocus(); break;
    case WkPwdRequest::Prompt: PromptPwdEmpty(); break;
    default: break;
  }
  return S_OK;
}

void COPPwdClient::OnEditKey(const tagBaseArg& message) {
  if (message.code == VK_RETURN) IPCHandler::SendMessageTo(IpcWnd_Host, LoginIpc_PwdEditEnter);
  if (message.code == VK_TAB) IPCHandler::SendMessageTo(IpcWnd_Host, LoginIpc_PwdEditTab, message.shift ? 1 : 0);
}

void COPPwdClient::OnEditChanged() {
  if (m_notifyChanges) IPCHandler::SendMessageTo(IpcWnd_Host, LoginIpc_PwdEditChanged);
  ClosePwdEmptyTip(m_edit);
}

void COPPwdClient::PromptPwdEmpty() {
  WriteLog(LogLevel::Progress, kPanelLog, L"%s", L"COPPwdClient::PromptPwdEmpty");
  ZvLog::FlushLog();
  m_edit->SetPromptMode(FALSE);
  FocusControl(m_edit);
  // A tip that came before the focus has settled would be closed by it.
  m_async.Post(Async::ShowEmptyTip);
}

void COPPwdClient::OnAsyncCallback(Async) {
  ShowPwdEmptyTip(m_frame, LoadPlatformString(L"Signdeck_InputPswBeforeLogin"));
  CallIfPresent(m_edit, &IWkSafeEdit::SetPromptMode, TRUE);
}
