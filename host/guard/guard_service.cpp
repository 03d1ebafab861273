#include "host/guard/guard_service.h"

#include <sharekit/fmt_string.h>
#include <sharekit/named_event.h>
#include <signdeck/events.h>
#include <signdeck/login_main_frame.h>
#include <wk/wk.h>

#include "host/client/event_listener.h"
#include "host/client/find_control.h"
#include "host/client/process_role.h"
#include "host/core/texts.h"
#include "host/guard/guard_data.h"

namespace host {
namespace {

using SigndeckEvents::EventIDs;

void TellPanel(EventIDs id, IZvData* data) {
  FireEvent(&ISigndeckEventSink::OnSigndeckEvent, L"OnSigndeckEvent", id, data);
}

}  // namespace

STDMETHODIMP GuardService::ShowEmkPicture(IZvBuffer* picture) {
  const auto image = Find<IWkImageCtrl>(m_dialog, L"Picture");
  return image ? image->SetImageBuffer(picture) : S_FALSE;
}

STDMETHODIMP GuardService::ChangeGuardType(IZvData* change) {
  if (!m_dialog) return S_FALSE;
  SetLabel(m_dialog, L"Question", DataBag(change).Get(GuardData::kQuestion));
  AwaitAnswer({});
  return S_OK;
}

STDMETHODIMP GuardService::EndPwdGuard() { return m_dialog ? CComPtr(m_dialog)->Close() : S_FALSE; }

STDMETHODIMP GuardService::AskPwdGuard(IZvData* scene, IZvData* question, IZvData*, BYTE*, IWkFrame* owner) {
  if (IsSingleLoginProcess()) return S_FALSE;
  if (!owner) return E_INVALIDARG;
  EndPwdGuard();

  CComPtr<IWkElement> dialog;
  if (FAILED(Util::Wk::RawCreateWkElementByXtml(L"platformxtml:Host\\Guard.xml|Guard", &dialog, owner, L"")))
    return E_FAIL;
  m_dialog = CComQIPtr<IWkFrame>(dialog);
  owner->GetHWND(&m_loginWindow);
  Listen(m_dialog, WkEvent::kClosed, [this](const DataBag&) { OnClosed(); });
  Listen(Find(m_dialog, L"Ok"), WkEvent::kClick, [this](const DataBag&) { OnOk(); });
  Listen(Find(m_dialog, L"Cancel"), WkEvent::kClick, [this](const DataBag&) { OnCancel(); });

  // The panel then closes the question itself should the login end some other way.
  TellPanel(EventIDs::Signdeck_OpenModal, DataBag::Create().Set(kModalMask, m_dialog));
  const CZvStringW name = DataBag(scene).Get(GuardData::kNickName);
  SetLabel(m_dialog, L"Greeting", CFmtString().PropertyStr(L"NAME", name).DoFormat(LoadText(L"HostGuard_Greeting")));
  SetFocus(m_loginWindow);
  return ChangeGuardType(question);
}

STDMETHODIMP GuardService::ShowVerifyFailed(IZvData*, IZvData* failure, BOOL* retry, IWkFrame*) {
  const DWORD triesLeft = DataBag(failure).Get(GuardData::kTriesLeft);
  if (triesLeft > 0)
    AwaitAnswer(CFmtString().PropertyDWord(L"TRIES", triesLeft).DoFormat(LoadText(L"HostGuard_Wrong")));
  return ReturnValue(retry, triesLeft > 0);
}

STDMETHODIMP GuardService::HandleLoginFailure(IZvData*, HWND) {
  EndPwdGuard();
  // The failure's own prompt says all there is to say, and the panel has a place for it.
  return E_FAIL;
}

void GuardService::AwaitAnswer(const CZvStringW& complaint) {
  SetLabel(m_dialog, L"Complaint", complaint);
  if (const auto ok = Find(m_dialog, L"Ok")) ok->EnableWindow(TRUE);
  if (const auto edit = Find<IWkEdit>(m_dialog, L"Answer")) {
    edit->SetText(L"");
    edit->SetFocus();
  }
}

void GuardService::OnOk() {
  const CZvStringW answer = ReadText(Find<IWkEdit>(m_dialog, L"Answer"), &IWkEdit::GetText);
  if (Trim(answer).empty()) return;
  Find(m_dialog, L"Ok")->EnableWindow(FALSE);

  const DataBag reply =
      DataBag::Create()
          .Set(KeyPwdGuardOtpBool, FALSE)
          .Set(KeyPwdGuardReplyData, DataBag::Create().Set(GuardData::kAnswer, GuardData::DigestAnswer(answer)));
  SendMessageW(m_loginWindow, LoginIpc_PwdGuard, static_cast<WPARAM>(PwdGuardStep::Reply),
               reinterpret_cast<LPARAM>(static_cast<IZvData*>(reply)));
}

void GuardService::OnCancel() {
  EndPwdGuard();
  if (const HWND ownLogin = IPCHandler::GetIMHwnd()) {
    SendMessageW(ownLogin, LoginIpc_PwdGuardEnd, 0, 0);
  } else {
    SendMessageW(m_loginWindow, LoginIpc_PwdGuard, static_cast<WPARAM>(PwdGuardStep::End), 0);
  }
}

void GuardService::OnClosed() {
  m_dialog.Reset();
  TellPanel(EventIDs::Signdeck_CloseModal, nullptr);
}

}  // namespace host
