#include "host/login/login.h"

#include <basekit/account.h>
#include <basekit/contact.h>
#include <sharekit/log.h>

#include "host/login/saved_password.h"

namespace host {
namespace {

// One of the details for which the panel shows the prompt without an error code.
constexpr int kDetailBadCredential = 3;

Verdict BadCredential(LPCWSTR promptKey) {
  const Verdict verdict = Verdict::Failure(LoginResult::WrongPassword, promptKey);
  verdict.failInfo.Set(LoginFailInfo::kFailDetailErrorCode, kDetailBadCredential);
  return verdict;
}

void Log(const CZvStringW& text) { ZvLog::Write(L"Login", text); }

}  // namespace

struct Login::Attempt {
  CZvStringW Text() const { return request.Get(LoginRequestData::kAccount); }

  DataBag request;
  Challenge::Finish report;
  // Without a number for an account that does not exist, which then fails like a wrong password.
  DirectoryAccount account = FindDirectoryAccount(Text()).value_or(DirectoryAccount());
  CZvBuffer digest;  // Stays empty for a ticket.
  std::unique_ptr<Challenge> challenge = CreateChallenge(account.challenge);
};

Login::State Login::GetState() const {
  if (m_seat.IsTaken()) return State::SignedIn;
  return m_attempt ? State::SigningIn : State::Idle;
}

void Login::Begin(const DataBag& request, Challenge::Finish report) {
  if (GetState() != State::Idle) return;
  const auto attempt = m_attempt = std::make_shared<Attempt>(request, std::move(report));
  Log(Format(L"request for %s type:%d", attempt->Text(), request.Get(LoginRequestData::kPwdType)));

  const Verdict credential = CheckCredential(*attempt);
  if (credential.code != LoginResult::Success) return Conclude(attempt, credential);
  if (!attempt->challenge)
    return Conclude(attempt, Verdict::Failure(LoginResult::Refused, L"HostLogin_UnknownChallenge"));

  attempt->challenge->Run(attempt->account, [this, weak = std::weak_ptr(attempt)](const Verdict& verdict) {
    if (const auto running = weak.lock()) Conclude(running, verdict);
  });
}

bool Login::Cancel() {
  if (!m_attempt) return false;
  Log(Format(L"login of %s cancelled", std::exchange(m_attempt, nullptr)->Text()));
  return true;
}

Verdict Login::CheckCredential(Attempt& attempt) {
  const DirectoryAccount& account = attempt.account;
  const CZvBuffer credential = attempt.request.Get(LoginRequestData::kPwd);

  switch (attempt.request.Get(LoginRequestData::kPwdType)) {
    case PasswordType::QRTicket:
      if (account.uin != 0 && m_checkTicket && m_checkTicket(account, credential)) return {};
      return BadCredential(L"HostLogin_TicketRefused");

    case PasswordType::SavedRecord:
      attempt.digest = UnprotectDigest(account.uin, credential);
      if (account.Accepts(attempt.digest)) return {};
      ForgetPassword(m_accounts, account.uin);
      return BadCredential(L"HostLogin_EnterAgain");

    case PasswordType::Digest:
      attempt.digest = credential;
      if (account.Accepts(attempt.digest)) return {};
      break;

    case PasswordType::None: break;
  }
  return BadCredential(L"HostLogin_WrongPassword");
}

void Login::Conclude(const std::shared_ptr<Attempt>& attempt, Verdict verdict) {
  if (attempt != m_attempt) return;
  m_attempt.reset();

  if (verdict.code == LoginResult::Success) verdict = SignIn(*attempt);
  if (verdict.code != LoginResult::Success) Log(Format(L"login of %s failed code:%d", attempt->Text(), verdict.code));
  attempt->report(verdict);
}

Verdict Login::SignIn(const Attempt& attempt) {
  const DirectoryAccount& account = attempt.account;
  // The panel has asked too, but another client may have signed in since.
  const Seat::Outcome seat = m_seat.Take(account.uin);
  if (seat == Seat::Outcome::AccountInUse) return Verdict::Failure(LoginResult::AlreadyLoggedIn);
  if (seat == Seat::Outcome::NoneFree) {
    const Verdict verdict = Verdict::Failure(LoginResult::Refused, L"Signdeck_ExceedAppNum");
    verdict.failInfo.Set(LoginFailInfo::kRefusedHere, true);
    return verdict;
  }

  Util::Contact::SetSelf({
      .uin = account.uin,
      .type = Util::Misc::IsEmailAccount(attempt.Text()) ? AccountType::Email : AccountType::Number,
      .publicName = account.nickName,
      .flags = account.member ? Util::Contact::kMemberFlag : 0,
  });
  const bool recordSaved = SUCCEEDED(m_accounts.SaveAccountRecord(
      account.uin, DataBag::Create().Set(AccountRecord::kHeadFile, Util::Misc::GetHeadFile100(account.headPicture))));

  const bool remember = attempt.request.Get(LoginRequestData::kRememberPwd);
  // A save writes what an earlier one could not, so the last one says whether everything is kept.
  m_choicesSaved = attempt.digest.IsEmpty() ? recordSaved
                                            : (remember ? RememberPassword(m_accounts, account.uin, attempt.digest)
                                                        : ForgetPassword(m_accounts, account.uin));
  Log(Format(L"signed in %s status:%u remember:%d", attempt.Text(), attempt.request.Get(LoginRequestData::kStatus),
             remember));
  if (!m_choicesSaved) Log(Format(L"what %s chose at this login could not be saved", attempt.Text()));
  return {};
}

}  // namespace host
