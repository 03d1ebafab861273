// Carries a QR-code login between its two processes, through their main windows. In the login process it starts the
// host's service, keeps the ticket back and passes the rest on; in the panel process it hands that to the panel.
#pragma once

#include "framework/window_subclass.h"
#include "modes/qr/qr_panel.h"

template <>
class DelegateAdapter<ISSOQRCallback> : public DelegateAdapterBase<ISSOQRCallback> {
 public:
  struct Handlers {
    Handler<QRLoginEventId, IZvData*> onEvent;
  } handlers;

  STDMETHODIMP OnEvent(QRLoginEventId id, IZvData* data) override { return handlers.onEvent(id, data); }
};

class QRLoginWindowHook {
 public:
  static QRLoginWindowHook& GetInstance();

  // Acts once for a window, however often it is called.
  void Hook(HWND mainWindow);
  // Lets go of the window, the panel and the ticket.
  void Unhook();
  void SetPanel(IQRSigndeck* panel) { m_panel = panel; }

  // Empty unless a phone has confirmed the latest code.
  const CZvBuffer& GetQRTicket() const { return m_ticket; }

 private:
  void OnMessage(UINT message, WPARAM wParam);
  void StartService();
  void CancelService();
  void ForwardToPanel(QRLoginEventId id);
  HRESULT OnSSOQRCallback(QRLoginEventId id, const DataBag& event);

  HWND m_mainWindow = nullptr;
  std::optional<WindowSubclass> m_subclass;
  // Only while a code is wanted: the adapter is an object of the module, and would keep it loaded.
  std::optional<DelegateHolder<ISSOQRCallback>> m_callback;
  CComPtr<IQRSigndeck> m_panel;
  CZvBuffer m_ticket;
};

// True the first time that it is asked on this configuration. Does not save the section.
bool CheckFirstTimeQRLogin();
