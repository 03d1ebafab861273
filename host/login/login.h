// The client's login: checks a request against the account directory, puts the account's challenge, and on success
// makes this process the account's client.
#pragma once

#include "host/core/account_service.h"
#include "host/login/challenge.h"
#include "host/login/instance_service.h"

namespace host {

class Login {
 public:
  enum class State : DWORD { Idle = 0, SigningIn = 1, SignedIn = 2 };
  using TicketCheck = std::function<bool(const DirectoryAccount& account, ByteSpan ticket)>;

  explicit Login(AccountService& accounts) : m_accounts(accounts) {}

  State GetState() const;

  // Without one, every QR ticket is refused.
  void SetTicketCheck(TicketCheck check) { m_checkTicket = std::move(check); }

  // Takes a LoginRequestData bag, in the idle state only. The verdict comes before this returns or later.
  void Begin(const DataBag& request, Challenge::Finish report);

  // Drops the attempt without a verdict; false when there is none.
  bool Cancel();

  // Makes the account free for another client, which may start before this process has ended.
  void SignOut() { m_seat.Give(); }

  // False once a sign-in could not save its record or what the user chose for the password.
  bool ChoicesSaved() const { return m_choicesSaved; }

 private:
  struct Attempt;

  Verdict CheckCredential(Attempt& attempt);
  void Conclude(const std::shared_ptr<Attempt>& attempt, Verdict verdict);
  Verdict SignIn(const Attempt& attempt);

  AccountService& m_accounts;
  TicketCheck m_checkTicket;
  std::shared_ptr<Attempt> m_attempt;
  Seat m_seat;
  bool m_choicesSaved = true;
};

}  // namespace host
