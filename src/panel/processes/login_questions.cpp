#include "panel/processes/login_questions.h"

#include <fwbase/multi_login.h>
#include <sharekit/handle.h>
#include <signdeck/dialog_services.h>

#include "dialogs/validate_code_frame.h"
#include "framework/controls.h"
#include "framework/main_window.h"
#include "framework/message_loop_end.h"
#include "panel/processes/process_mgr.h"
#include "services/bus_events.h"
#include "services/command_line.h"

namespace {

using LoginProcessEvent::PwdGuard;
using Util::MultiLogin::GetIfLoginProcess;

// While a code question is shown. Not a member of the bridge, which may be gone by the time that the user has answered.
struct OpenCodeQuestion {
  ILoginValidateCodeFrame2* frame = nullptr;
  // The login has taken the question back, and the frame holds the answer that it came with.
  bool withdrawn = false;
};
OpenCodeQuestion g_codeQuestion;

CComPtr<IPwdGuardService> QueryPwdGuardService() { return QueryPlatformService<IPwdGuardService>(); }

// Returns when the panel has dealt with the message.
void HandToPanel(LPCWSTR shareKey, const DataBag& data, UINT message, auto wParam, LPARAM lParam = 0) {
  IPCHandler::SetShareInfo(shareKey, data);
  IPCHandler::SendMessageTo(IpcWnd_Host, message, static_cast<WPARAM>(wParam), lParam);
}

struct CodeAnswer {
  CZvStringW input;
  bool cancelled;

  void WriteTo(const DataBag& bag) const {
    bag.Set(VerifyCodeData::kInput, input).Set(VerifyCodeData::kCancel, cancelled);
  }
};

// Nothing when the frame could not be shown, or the window went away under it.
std::optional<CodeAnswer> AskForCode(const DataBag& question) {
  const auto frame = CreateValidateCodeFrame();
  const auto owner = GetMainPanel();
  if (!frame || g_codeQuestion.frame) return std::nullopt;
  const ScopedValue shown(g_codeQuestion, OpenCodeQuestion{frame.Get()});

  frame->SetPicture(question.Get(VerifyCodeData::kPicture).GetBuffer());
  if (FAILED(frame->Show(0, owner, question, /*modal=*/TRUE)) || !IsWindow(GetWindowHandle(owner))) return std::nullopt;

  CZvStringW input = ReadText(frame, &ILoginValidateCodeFrame2::GetCode);
  // A process that is quitting dismisses the frame. Passed on as it is, that would ask for picture after picture.
  const bool unanswered =
      !g_codeQuestion.withdrawn && frame->GetReason() == ValidateCodeReason::Dismissed && input.empty();
  return CodeAnswer{std::move(input), unanswered || ReadValue(frame, &ILoginValidateCodeFrame2::GetClosedFlag)};
}

void AskForCodeInPanel() {
  // The login process waits for this message, whether or not there is an answer.
  const ScopeExit release(
      [] { PostThreadMessageW(IPCHandler::GetThreadId(IpcWnd_LoginProcess), LoginIpc_EndModal, 0, 0); });
  const DataBag question = IPCHandler::GetShareInfo(kShareVerifyCode);
  if (const auto answer = question ? AskForCode(question) : std::nullopt) {
    answer->WriteTo(question);
    IPCHandler::SetShareInfo(kShareVerifyCode, question);
  }
}

// The login has had its answer some other way.
void WithdrawCodeQuestion(const DataBag& outcome) {
  const CComPtr<ILoginValidateCodeFrame2> frame = g_codeQuestion.frame;
  if (!frame) return;
  g_codeQuestion.withdrawn = true;
  frame->Close();
  frame->SetCode(outcome.Get(VerifyCodeData::kInput).c_str());
  frame->SetClosedFlag(outcome.Get(VerifyCodeData::kCancel) != 0);
}

void OnServerVerifyCode(const DataBag& question) {
  if (question.Get(VerifyCodeData::kEnd)) return WithdrawCodeQuestion(question);
  if (!HasSingleLoginSwitch()) {
    if (const auto answer = AskForCode(question)) answer->WriteTo(question);
    return;
  }

  HandToPanel(kShareVerifyCode, question, LoginIpc_VerifyCode, kAskForVerifyCode);
  // The panel's LoginIpc_EndModal is in the queue by now, and ends this hidden frame at once.
  if (!AskForCode(question)) return;
  const DataBag shared = IPCHandler::GetShareInfo(kShareVerifyCode);
  if (const auto input = shared.Find(VerifyCodeData::kInput)) {
    CodeAnswer{*input, shared.Get(VerifyCodeData::kCancel) != 0}.WriteTo(question);
  }
}

HRESULT AskPwdGuard(const DataBag& request, const DataBag& reply, BYTE& oneTime) {
  return CallIfPresent(QueryPwdGuardService(), &IPwdGuardService::AskPwdGuard, request.Get(KeyPwdGuardSceanData),
                       request.Get(KeyPwdGuardAskData), reply, &oneTime, GetMainPanel());
}

void OnServerPwdGuard(const DataBag& request) {
  const bool panelAsks = HasSingleLoginSwitch();
  if (panelAsks) HandToPanel(kSharePwdGuard, request, LoginIpc_PwdGuard, PwdGuardStep::Ask);
  CallIfPresent(g_pMainFrame, &ILoginMainFrame::SetLoginState,
                panelAsks ? LoginViewState::Idle : LoginViewState::Logining);
  CallIfPresent(g_pMainFrame, &IWkFrame::ShowWindow, panelAsks ? SW_HIDE : SW_SHOW);
  BYTE oneTime = request.Get(KeyPwdGuardOtpBool);
  AskPwdGuard(request, request.Get(KeyPwdGuardReplyData), oneTime);
}

void OnServerVerifyFailed(const DataBag& notice) {
  if (HasSingleLoginSwitch()) HandToPanel(kSharePwdGuardError, notice, LoginIpc_PwdGuard, PwdGuardStep::VerifyFailed);
  BOOL retry = FALSE;
  CallIfPresent(QueryPwdGuardService(), &IPwdGuardService::ShowVerifyFailed, notice.Get(KeyVerifyFailedSceanData),
                notice.Get(KeyVerifyFailedData), &retry, GetMainPanel());
  notice.Set(KeyVerifyFailedRetryBool, retry);
}

void ShowEmkPicture(const DataBag& data) {
  if (const auto picture = data.Find(KeyEpkBuffer)) {
    CallIfPresent(QueryPwdGuardService(), &IPwdGuardService::ShowEmkPicture, picture->GetBuffer());
  }
}

void OnServerEmkPic(const DataBag& data) {
  if (!HasSingleLoginSwitch()) return ShowEmkPicture(data);
  HandToPanel(kShareEmkPicture, data, LoginIpc_PwdGuard, PwdGuardStep::EmkPicture, g_dwLoginProcessSlot);
}

void TellClient(UINT message, WPARAM wParam = 0, IZvData* data = nullptr) {
  if (const HWND client = IPCHandler::GetIMHwnd())
    SendMessageW(client, message, wParam, reinterpret_cast<LPARAM>(data));
}

void TellLoginProcess(PwdGuardStep step) {
  IPCHandler::SendMessageTo(IpcWnd_LoginProcess, LoginIpc_PwdGuard, static_cast<WPARAM>(step));
}

void PassReplyOn(LPARAM address) {
  // Any process can send the message, so the address counts only when one of our own bags lives there.
  const DataBag answer =
      HasSingleLoginSwitch() ? IPCHandler::GetShareInfo(kSharePwdGuard) : DataBag(Util::Data::FindLiveZvData(address));
  if (!answer) return;
  if (HasSingleLoginSwitch() || GetIfLoginProcess()) {
    TellClient(LoginIpc_PwdGuardReply, answer.Get(KeyPwdGuardOtpBool), answer.Get(KeyPwdGuardReplyData));
  } else {
    IPCHandler::SetShareInfo(kSharePwdGuard, answer);
    TellLoginProcess(PwdGuardStep::Reply);
  }
}

}  // namespace

void OnLoginQuestion(PwdGuard id, const DataBag& data) {
  const auto take = [](const DataBag& bag, void (*handler)(const DataBag&)) {
    if (bag) handler(bag.Set(KeyUnhandled, false));
  };
  switch (id) {
    case PwdGuard::OnServerVerifyCode:
      return HasSingleLoginSwitch() || GetIfLoginProcess() ? take(data, OnServerVerifyCode) : AskForCodeInPanel();
    case PwdGuard::OnServerPwdGuard: return take(data, OnServerPwdGuard);
    case PwdGuard::OnServerVerifyFailed: return take(data, OnServerVerifyFailed);
    case PwdGuard::OnServerEmkPic:
      return take(data ? data : IPCHandler::GetShareInfo(kShareEmkPicture), OnServerEmkPic);
  }
}

void OnPwdGuardMessage(PwdGuardStep step, LPARAM lParam) {
  switch (step) {
    case PwdGuardStep::Ask: return FireSigndeckEvent(SigndeckEvents::EventIDs::Signdeck_InputPwdFrame);
    case PwdGuardStep::Reply: return PassReplyOn(lParam);
    case PwdGuardStep::EmkPicture: return ShowEmkPicture(IPCHandler::GetShareInfo(kShareEmkPicture));

    case PwdGuardStep::VerifyFailed:
      if (const DataBag notice = IPCHandler::GetShareInfo(kSharePwdGuardError); notice && !GetIfLoginProcess()) {
        FireLoginProcessEvent(PwdGuard::OnServerVerifyFailed, notice);
      }
      return;

    case PwdGuardStep::Cancel:
      CallIfPresent(QueryPwdGuardService(), &IPwdGuardService::EndPwdGuard);
      if (HasSingleLoginSwitch()) {
        IPCHandler::PostMessageTo(IpcWnd_Host, LoginIpc_CheckCancel);
        QuitMessageLoop();
      }
      return;

    case PwdGuardStep::ChangeType:
      if (const DataBag change = IPCHandler::GetShareInfo(kSharePwdGuardTypeChange); change && GetIfLoginProcess()) {
        CallIfPresent(QueryPwdGuardService(), &IPwdGuardService::ChangeGuardType, change);
      }
      return;

    case PwdGuardStep::End:
      if (!GetIfLoginProcess()) return TellLoginProcess(step);
      if (HasSingleLoginSwitch()) TellClient(LoginIpc_PwdGuardEnd);
      return;
  }
}

void OnPwdGuardRequest() {
  const DataBag request = IPCHandler::GetShareInfo(kSharePwdGuard);
  const DataBag reply = DataBag::Create();
  BYTE oneTime = 0;
  if (!request || !GetMainPanel() || FAILED(AskPwdGuard(request, reply, oneTime))) return;
  IPCHandler::SetShareInfo(kSharePwdGuard, request.Set(KeyPwdGuardReplyData, reply).Set(KeyPwdGuardOtpBool, oneTime));
}
