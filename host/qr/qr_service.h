// QR-code login with a browser in the phone's place. The code holds a loopback address with a one-time token: fetching
// that address is the scan, and posting an account to it is the confirmation, which earns a one-time ticket.
#pragma once

#include <com/object.h>
#include <directory/directory.h>
#include <sharekit/timer.h>
#include <signdeck/qr_service.h>

#include <mutex>

#include "host/web/loopback_server.h"

namespace host {

class QrService : public CComObjectRoot<>, public ISSOQRService {
 public:
  using Interfaces = InterfaceMap<ISSOQRService>;

  // The site must have stopped before the service goes.
  explicit QrService(LoopbackServer& site);

  STDMETHODIMP Start(ISSOQRCallback* callback) override;
  STDMETHODIMP Cancel() override;

  // Right or wrong, an attempt uses the ticket up.
  bool RedeemTicket(const DirectoryAccount& account, ByteSpan ticket);

  // What the current code says; empty when there is none.
  CZvStringW GetAddress() const;

 private:
  // On the server's threads.
  HttpResponse AnswerPhone(const HttpRequest& request);
  void PostForCurrentCode(std::function<void()> task) const;

  void OnConfirmed(const DirectoryAccount& account, const CZvStringW& text);
  void OnExpired();
  void Report(QRLoginEventId id, const DataBag& event) const;

  LoopbackServer& m_site;
  CComPtr<ISSOQRCallback> m_callback;
  ScopedTimer m_expiry;
  DWORD m_ticketUin = 0;
  CZvBuffer m_ticket;
  ThreadDispatcher m_windowThread;

  // Replaced with every code, so that what was on its way for an earlier one finds it gone.
  struct Code {
    std::string path;  // Emptied when the token has been used.
  };
  mutable std::mutex m_codeMutex;
  std::shared_ptr<Code> m_code;
};

}  // namespace host
