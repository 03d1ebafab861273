#include "host/login/instance_service.h"

#include <directory/directory.h>

#include <algorithm>
#include <ranges>

namespace host {
namespace {

constexpr auto kSeats = std::views::iota(DWORD{0}, kMaxClientInstances);

CZvStringW AccountName(DWORD uin) { return Format(L"Yuvo.Account.%lu", uin); }
CZvStringW SeatName(DWORD seat) { return Format(L"Yuvo.Seat.%lu", seat); }

// Empty when someone else has the name.
UniqueHandle Claim(const CZvStringW& name) {
  UniqueHandle object(CreateEventW(nullptr, TRUE, FALSE, name.c_str()));
  return GetLastError() == ERROR_ALREADY_EXISTS ? UniqueHandle() : std::move(object);
}

bool IsClaimed(const CZvStringW& name) {
  return static_cast<bool>(UniqueHandle(OpenEventW(SYNCHRONIZE, FALSE, name.c_str())));
}

}  // namespace

Seat::Outcome Seat::Take(DWORD uin) {
  UniqueHandle account = Claim(AccountName(uin));
  if (!account) return Outcome::AccountInUse;

  for (const DWORD number : kSeats) {
    if (UniqueHandle seat = Claim(SeatName(number))) {
      m_account = std::move(account);
      m_seat = std::move(seat);
      return Outcome::Taken;
    }
  }
  return Outcome::NoneFree;
}

STDMETHODIMP InstanceService::IsAccountLoggedIn(LPCWSTR account, DWORD uin, BOOL* loggedIn, DWORD* runningInstances) {
  if (!loggedIn || !runningInstances) return E_POINTER;
  if (account) uin = FindDirectoryAccount(account).value_or(DirectoryAccount()).uin;
  *loggedIn = IsClaimed(AccountName(uin));
  *runningInstances = static_cast<DWORD>(std::ranges::count_if(kSeats, IsClaimed, SeatName));
  return S_OK;
}

}  // namespace host
