#include "framework/modal_loop.h"

#include <sharekit/message_queue.h>
#include <signdeck/ipc.h>

#include "framework/controls.h"
#include "services/bus_events.h"

namespace {

using SigndeckEvents::EventIDs;

// Leaves the top of the window free, so that it can still be dragged.
constexpr RECT kMaskMargin{0, 20, 0, 0};

bool IsSystemClose(const MSG& message) { return message.message == WM_SYSCOMMAND && message.wParam == SC_CLOSE; }

bool EndsWindow(const MSG& message) { return message.message == WM_CLOSE || message.message == WM_DESTROY; }

}  // namespace

HRESULT ModalLoopMixin::OpenModal(IWkFrame* owner) {
  if (!owner) return E_FAIL;
  m_owner = owner;
  const auto parent = GetParentFrame(owner);
  if (!parent) return E_FAIL;

  m_mask = Util::Wk::Create<IWkWin>();
  if (!m_mask) return E_FAIL;
  const POINT position = ReadValue(owner, &IWkWin::GetPos);
  m_mask->OnCreate(parent, nullptr);
  m_mask->SetModal(TRUE);
  m_mask->SetMargin(kMaskMargin);
  m_mask->SetPos(position.x, position.y);
  m_mask->SetHitThrough(FALSE);
  m_mask->SetName(L"ModalFrame");

  m_stop = m_closing = false;
  FireSigndeckEvent(EventIDs::Signdeck_OpenModal, DataBag::Create().Set(kModalMask, m_mask));
  return S_OK;
}

bool ModalLoopMixin::OpenModalWindow(IWkElement* owner, const std::function<bool(IWkWin* mask)>& build) {
  if (m_mask || FAILED(OpenModal(CComQIPtr<IWkFrame>(owner)))) return false;
  if (m_mask && build(m_mask)) return true;
  NotifyModal();
  return false;
}

HRESULT ModalLoopMixin::NotifyModal() {
  // Closing the mask closes the host's window, which may have held the last reference to the host.
  const CComPtr<IUnknown> keepAlive = m_host;
  const CComPtr<IWkWin> mask = std::move(m_mask);
  CloseControl(mask);
  FireSigndeckEvent(m_closing ? EventIDs::Signdeck_CancelModal : EventIDs::Signdeck_CloseModal);
  m_stop = true;
  return S_OK;
}

void ModalLoopMixin::CancelModal() {
  m_closing = true;
  NotifyModal();
}

bool ModalLoopMixin::RunModalLoop() {
  if (!m_owner) return false;
  const CComPtr<IUnknown> keepAlive = m_host;
  const HWND watched = GetWindowHandle(m_owner);

  while (!m_stop) {
    MSG message{};
    if (!Util::Messages::GetNext(message)) {
      PostQuitMessage(0);
      break;
    }
    const bool forOwner = message.hwnd == watched;
    if (forOwner && IsSystemClose(message)) {
      m_closing = true;
      break;
    }
    if (message.message == LoginIpc_EndModal) break;
    // A message that was sent, and served inside GetMessageW, may have ended the modal state.
    if (m_stop || (forOwner && EndsWindow(message))) {
      PostMessageW(message.hwnd, message.message, message.wParam, message.lParam);
      break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    if (!IsWindow(watched)) break;
  }
  return true;
}
