// From the start of the process to its first painted window, which is before the panel's drop-in animation.

#include <sharekit/handle.h>
#include <sharekit/system.h>

#include "measure.h"

namespace {

// A visible window with an empty update region has no painting left to do. The FALSE keeps this
// query from erasing the background.
bool IsPainted(HWND window) { return window && IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE); }

void EndAll(std::wstring_view program) {
  for (const auto& [id, exeName] : Util::Sys::ListProcesses()) {
    if (!EqualsNoCase(exeName, program)) continue;
    const UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
    // Termination is only begun by the call. Without the wait, the next round could find the old
    // window by its title and stop its clock too early.
    if (TerminateProcess(process.Get(), 0)) WaitForSingleObject(process.Get(), INFINITE);
  }
}

Milliseconds TimeStart(const CZvStringW& program, LPCWSTR title) {
  constexpr int kRounds = 7;
  const CZvStringW path = Util::Sys::GetExeDir() + L'\\' + program;
  const auto end = [&] {
    // Twice, as the panel may just have been starting its spare.
    for (int pass = 0; pass < 2; ++pass) EndAll(program);
  };
  const Milliseconds time = MedianTime(kRounds, end, [&] {
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    CreateProcessW(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started);
    const UniqueHandle process(started.hProcess), thread(started.hThread);
    while (!IsPainted(FindWindowW(nullptr, title))) {
      // The wait of 2 ms paces the polling and also notices a program that ended early or never
      // started, which would otherwise keep this loop running for ever.
      if (WaitForSingleObject(process.Get(), 2) != WAIT_TIMEOUT) std::exit(EXIT_FAILURE);
    }
  });
  // The program of the last round is still running, and would take time from whatever is measured
  // next.
  end();
  return time;
}

}  // namespace

int wmain() {
  const Milliseconds bare = TimeStart(L"bare_window.exe", L"Bare window");
  PrintRatio("start to the painted panel, against a bare window", TimeStart(L"Yuvo.exe", L"Yuvo International"), bare,
             2);
  return 0;
}
