// Stands for a number of signed-in clients until it is killed:  seat_holder COUNT
#include <sharekit/log.h>

#include "host/login/instance_service.h"

int wmain(int count, wchar_t** arguments) {
  std::vector<host::Seat> seats(count == 2 ? _wtoi(arguments[1]) : 0);
  DWORD uin = 20000;
  for (host::Seat& seat : seats) {
    if (seat.Take(++uin) != host::Seat::Outcome::Taken) return 1;
  }
  ZvLog::Write(L"SeatHolder", L"seats taken");
  Sleep(INFINITE);
  return 0;
}
