// Which accounts are signed in on this desktop. A client holds two named objects while it is: one for its account and
// one of the numbered seats. Windows removes them with the process, so a client that is killed leaves nothing behind.
#pragma once

#include <com/object.h>
#include <sharekit/handle.h>
#include <signdeck/account_service.h>

namespace host {

class Seat {
 public:
  enum class Outcome { Taken, AccountInUse, NoneFree };

  Outcome Take(DWORD uin);
  bool IsTaken() const { return static_cast<bool>(m_seat); }
  // Then the account is free to sign in elsewhere.
  void Give() {
    m_account.Reset();
    m_seat.Reset();
  }

 private:
  UniqueHandle m_account;
  UniqueHandle m_seat;
};

class InstanceService : public CComObjectRoot<>, public IZvInstanceService {
 public:
  using Interfaces = InterfaceMap<IZvInstanceService>;

  STDMETHODIMP IsAccountLoggedIn(LPCWSTR account, DWORD uin, BOOL* loggedIn, DWORD* runningInstances) override;
};

}  // namespace host
