// Another program on the desktop, doing to the client's windows what the client cannot prevent:
//   outsider ask-line TITLE     asks each window of every process with a window of this title for a line of text, and
//                               counts the replies that changed more of the buffer than the characters answered
//   outsider line-window TITLE  shows a window of this title that answers each line request with no characters, and
//                               prints for how many characters the buffer that it was handed says it has room
//   outsider end-thread TITLE   ends the thread of the first window of this title, and only that thread
//   outsider send-large TITLE   sends texts and data of several megabytes to each window of this title, then asks each
//                               window of their processes whether it still answers
//   outsider plain-window TITLE shows a window of this title with the plainest message loop, until the loop ends
//   outsider list TITLE         prints "PROCESS WINDOW WIDTHxHEIGHT shown|hidden TITLE" for each window at the top of
//                               every process with a window of this title, its own hidden ones included
//   outsider send WINDOW MESSAGE [WPARAM [LPARAM]]
//                               sends a message to a window that `list` printed, and prints "answered", or
//                               "unanswered" when the window is still at it after a while
//   outsider answer-time TITLE MS   for that long, sends the first shown window of this title an empty message again
//                                   and again, and prints the longest wait for an answer in milliseconds
#include <sharekit/handle.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <set>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr UINT kPatienceMs = 3000;
// A short line, and the longest that a request can ask for.
constexpr std::array<WORD, 2> kLineLengths{10, 0xFFFF};
// Fills a line request's buffer after its first character, so that whatever the reply wrote there shows.
constexpr wchar_t kUnwritten = 0xFFFF;
constexpr int kRounds = 5;
// Far more than a window thread's stack holds. Under Wine such a message is lost, and its sender waits in vain.
constexpr std::array kLargeTexts{1'500'000, 3'000'000, 4'000'000};
constexpr int kLargeData = 3'000'000;
constexpr UINT kLargePatienceMs = 500;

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

std::set<DWORD> ProcessesOf(const std::vector<HWND>& windows) {
  std::set<DWORD> processes;
  for (const HWND window : windows) processes.insert(ProcessOf(window));
  return processes;
}

// What the journeys read. A window thread that Wine ends takes its windows with it, so fewer of them are left.
int Report(const std::set<DWORD>& processes, size_t windows, int asked, int answered) {
  std::wprintf(L"%d processes with %d windows, %d asked, %d answered, %d windows left\n",
               static_cast<int>(processes.size()), static_cast<int>(windows), asked, answered,
               static_cast<int>(WindowsOf(processes).size()));
  return processes.empty() ? 1 : 0;
}

// As EM_GETLINE takes it: the first character says how many the buffer holds.
std::vector<wchar_t> LineBuffer(WORD length) {
  std::vector<wchar_t> line(length, kUnwritten);
  line[0] = length;
  return line;
}

int AskForLines(std::wstring_view title) {
  const std::set<DWORD> processes = ProcessesOf(WindowsTitled(title));
  const size_t windows = WindowsOf(processes).size();
  int asked = 0;
  int answered = 0;
  int overlong = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (const HWND window : WindowsOf(processes)) {
      for (const WORD length : kLineLengths) {
        std::vector<wchar_t> line = LineBuffer(length);
        DWORD_PTR copied = 0;
        ++asked;
        if (SendMessageTimeoutW(window, EM_GETLINE, 0, reinterpret_cast<LPARAM>(line.data()), SMTO_ABORTIFHUNG,
                                kPatienceMs, &copied)) {
          ++answered;
          // Whatever lies past the characters answered should be as it was.
          const auto first = static_cast<ptrdiff_t>(std::min<DWORD_PTR>(copied, length));
          overlong += !std::equal(line.begin() + first, line.end(), LineBuffer(length).begin() + first);
        }
      }
    }
  }
  const int result = Report(processes, windows, asked, answered);
  std::wprintf(L"%d replies changed more than their answer, to requests for %u or %u characters\n", overlong,
               kLineLengths[0], kLineLengths[1]);
  return result;
}

void SendLarge(HWND window, UINT message, const void* data) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, message, 0, reinterpret_cast<LPARAM>(data), SMTO_ABORTIFHUNG, kLargePatienceMs, &result);
}

int SendLargeMessages(std::wstring_view title) {
  const std::vector<HWND> receivers = WindowsTitled(title);
  const std::set<DWORD> processes = ProcessesOf(receivers);
  const size_t windows = WindowsOf(processes).size();

  const std::wstring text(kLargeTexts.back(), L'x');
  std::vector<char> bytes(kLargeData, 'x');
  const COPYDATASTRUCT data{.dwData = 1, .cbData = static_cast<DWORD>(bytes.size()), .lpData = bytes.data()};
  for (const HWND window : receivers) {
    for (const int length : kLargeTexts) SendLarge(window, WM_SETTEXT, text.c_str() + text.size() - length);
    SendLarge(window, WM_COPYDATA, &data);
  }

  // Then whether every window still answers at all.
  int answered = 0;
  const std::vector<HWND> asked = WindowsOf(processes);
  for (const HWND window : asked) {
    DWORD_PTR result = 0;
    if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kPatienceMs, &result)) ++answered;
  }
  return Report(processes, windows, static_cast<int>(asked.size()), answered);
}

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK LineWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != EM_GETLINE) return PlainWindowProc(window, message, wParam, lParam);
  std::wprintf(L"handed room for %u characters\n", *reinterpret_cast<const WORD*>(lParam));
  std::fflush(stdout);
  return 0;
}

int ShowOwnWindow(const wchar_t* title, WNDPROC procedure) {
  const WNDCLASSW windowClass{.lpfnWndProc = procedure, .lpszClassName = L"Outsider"};
  RegisterClassW(&windowClass);
  CreateWindowW(windowClass.lpszClassName, title, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                nullptr);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}

int EndThread(std::wstring_view title) {
  const std::vector<HWND> windows = WindowsTitled(title);
  if (windows.empty()) return 1;
  const UniqueHandle thread(OpenThread(THREAD_TERMINATE, FALSE, GetWindowThreadProcessId(windows.front(), nullptr)));
  return thread && TerminateThread(thread.Get(), 0) ? 0 : 1;
}

// Only those at the top: the ones that taskkill asks to close.
int List(std::wstring_view title) {
  const std::set<DWORD> processes = ProcessesOf(WindowsTitled(title));
  std::vector<HWND> windows;
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
  for (const HWND window : windows) {
    if (!processes.contains(ProcessOf(window))) continue;
    RECT place{};
    GetWindowRect(window, &place);
    wchar_t text[256] = {};
    GetWindowTextW(window, text, std::size(text));
    std::wprintf(L"%lu %lu %ldx%ld %ls %ls\n", ProcessOf(window), HandleToUlong(window), place.right - place.left,
                 place.bottom - place.top, IsWindowVisible(window) ? L"shown" : L"hidden", text);
  }
  return 0;
}

HWND ParseWindow(const wchar_t* text) { return static_cast<HWND>(ULongToHandle(std::wcstoul(text, nullptr, 10))); }

// A message whose handler opens a menu or another loop of its own is answered only once that loop ends.
int Send(std::span<wchar_t*> values) {
  const auto value = [&](size_t index) { return index < values.size() ? std::wcstoul(values[index], nullptr, 0) : 0; };
  DWORD_PTR answer = 0;
  const bool answered =
      SendMessageTimeoutW(ParseWindow(values[0]), value(1), value(2), value(3), SMTO_ABORTIFHUNG, kPatienceMs, &answer);
  std::wprintf(answered ? L"answered\n" : L"unanswered\n");
  return 0;
}

// What a user feels of the window's message loop: each wait is that of a click or a key.
int TimeAnswers(std::wstring_view title, std::chrono::milliseconds length) {
  using Clock = std::chrono::steady_clock;
  const std::vector<HWND> windows = WindowsTitled(title);
  const auto shown = std::ranges::find_if(windows, IsWindowVisible);
  if (shown == windows.end()) return 1;
  Clock::duration longest{};
  for (const auto end = Clock::now() + length; Clock::now() < end;) {
    const auto sent = Clock::now();
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(*shown, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, &answer)) return 1;
    longest = std::max(longest, Clock::now() - sent);
    Sleep(5);
  }
  std::wprintf(L"longest wait %d ms\n",
               static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()));
  return 0;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
  if (count < 3) return 2;
  const std::wstring_view command = arguments[1];
  if (command == L"ask-line" && count == 3) return AskForLines(arguments[2]);
  if (command == L"end-thread" && count == 3) return EndThread(arguments[2]);
  if (command == L"send-large" && count == 3) return SendLargeMessages(arguments[2]);
  if (command == L"plain-window" && count == 3) return ShowOwnWindow(arguments[2], PlainWindowProc);
  if (command == L"line-window" && count == 3) return ShowOwnWindow(arguments[2], LineWindowProc);
  if (command == L"list" && count == 3) return List(arguments[2]);
  if (command == L"send" && count >= 4 && count <= 6) return Send(std::span(arguments + 2, arguments + count));
  if (command == L"answer-time" && count == 4) {
    return TimeAnswers(arguments[2], std::chrono::milliseconds(_wtoi(arguments[3])));
  }
  return 2;
}
