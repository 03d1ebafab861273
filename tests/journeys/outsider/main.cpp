// Another program on the desktop, doing to the client's windows what the client cannot prevent:
//   outsider ask-line TITLE     asks each window of every process with a window of this title for a line of text
//   outsider end-thread TITLE   ends the thread of the first window of this title, and only that thread
#include <sharekit/handle.h>

#include <cstdio>
#include <cwchar>
#include <iterator>
#include <set>
#include <string_view>
#include <vector>

namespace {

constexpr UINT kPatienceMs = 3000;
constexpr WORD kLineLength = 10;
constexpr int kRounds = 5;

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// Those at the top, shown or not, and those that only take messages.
std::vector<HWND> AllWindows() {
  std::vector<HWND> windows;
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
  for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));) {
    windows.push_back(window);
  }
  return windows;
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

std::vector<HWND> WindowsTitled(std::wstring_view title) {
  std::vector<HWND> found;
  for (const HWND window : AllWindows()) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, std::size(text));
    if (text == title) found.push_back(window);
  }
  return found;
}

std::vector<HWND> WindowsOf(const std::set<DWORD>& processes) {
  std::vector<HWND> windows = AllWindows();
  std::erase_if(windows, [&](HWND window) { return !processes.contains(ProcessOf(window)); });
  return windows;
}

// A window thread that Wine ends takes its windows with it: a later round finds fewer of them.
int AskForLines(std::wstring_view title) {
  std::set<DWORD> processes;
  for (const HWND window : WindowsTitled(title)) processes.insert(ProcessOf(window));
  const size_t windows = WindowsOf(processes).size();
  int asked = 0;
  int answered = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (const HWND window : WindowsOf(processes)) {
      // The first WORD says how many characters the buffer takes.
      wchar_t line[64] = {kLineLength};
      DWORD_PTR copied = 0;
      ++asked;
      if (SendMessageTimeoutW(window, EM_GETLINE, 0, reinterpret_cast<LPARAM>(line), SMTO_ABORTIFHUNG, kPatienceMs,
                              &copied)) {
        ++answered;
      }
    }
  }
  std::wprintf(L"%d processes with %d windows, %d asked, %d answered, %d windows left\n",
               static_cast<int>(processes.size()), static_cast<int>(windows), asked, answered,
               static_cast<int>(WindowsOf(processes).size()));
  return processes.empty() ? 1 : 0;
}

int EndThread(std::wstring_view title) {
  const std::vector<HWND> windows = WindowsTitled(title);
  if (windows.empty()) return 1;
  const UniqueHandle thread(OpenThread(THREAD_TERMINATE, FALSE, GetWindowThreadProcessId(windows.front(), nullptr)));
  return thread && TerminateThread(thread.Get(), 0) ? 0 : 1;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
  if (count != 3) return 2;
  const std::wstring_view command = arguments[1];
  if (command == L"ask-line") return AskForLines(arguments[2]);
  if (command == L"end-thread") return EndThread(arguments[2]);
  return 2;
}
