/*
 * Carries a command line from one process to another through message-only windows that share a
 * class name. HandOn walks these windows and sends each the text, until one answers with something
 * other than 0. On the receiving side Procedure finds its object in the window's user data, and
 * OnCommandLine splits the text and lets m_take decide. The receiving thread must be pumping
 * messages for any of this to work.
 */
#include "host/client/login_window_door.h"

#include <shellapi.h>
#include <signdeck/ipc.h>

namespace host {
namespace {

constexpr wchar_t kClassName[] = L"Yuvo.LoginWindowDoor";
// A process that does not answer in this time is busy with something else, and another window opens instead.
constexpr UINT kPatienceMs = 2000;

ATOM RegisterDoorClass(WNDPROC procedure) {
  const WNDCLASSEXW windowClass{.cbSize = sizeof(windowClass),
                                .lpfnWndProc = procedure,
                                .hInstance = GetModuleHandleW(nullptr),
                                .lpszClassName = kClassName};
  return RegisterClassExW(&windowClass);
}

std::vector<CZvStringW> SplitArguments(std::wstring_view commandLine) {
  int count = 0;
  // The view may lack a terminator, hence the copy. An empty command line yields the path of the
  // running program, not an empty list.
  const UniqueLocal<LPWSTR*> split(CommandLineToArgvW(CZvStringW(commandLine).c_str(), &count));
  if (!split) return {};
  return {split.Get(), split.Get() + count};
}

}  // namespace

LoginWindowDoor::LoginWindowDoor(Take take) : m_take(std::move(take)) {
  // A class name can be registered only once in a process, so later objects reuse the first
  // result. If it failed, the object has no window and other processes pass it by.
  static const ATOM registered = RegisterDoorClass(&LoginWindowDoor::Procedure);
  if (!registered) return;
  m_window = UniqueWindow(
      CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), this));
}

bool LoginWindowDoor::HandOn(const CZvStringW& commandLine) {
  // The process that takes the account brings its window to the front.
  AllowSetForegroundWindow(ASFW_ANY);
  CZvStringW text = commandLine;
  // The length leaves out the terminator: "ab" travels as 4 bytes, and the receiver divides that
  // back into 2 characters.
  COPYDATASTRUCT record{LoginIpc_CopyDataCmdLine, static_cast<DWORD>(text.size() * sizeof(wchar_t)), text.data()};

  for (HWND door = nullptr; (door = FindWindowExW(HWND_MESSAGE, door, kClassName, nullptr));) {
    DWORD process = 0;
    GetWindowThreadProcessId(door, &process);
    // This process is giving the account up and must not hand it to itself.
    if (process == GetCurrentProcessId()) continue;
    DWORD_PTR taken = 0;
    // Success of the call means only that the window answered; `taken` holds what it answered. The
    // time limit applies to each window, so several slow ones add up.
    if (SendMessageTimeoutW(door, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record), SMTO_ABORTIFHUNG, kPatienceMs,
                            &taken) &&
        taken != 0) {
      return true;
    }
  }
  return false;
}

LRESULT CALLBACK LoginWindowDoor::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  // Null for messages that arrive before WM_NCCREATE, which therefore get the default handling.
  const auto* door = reinterpret_cast<const LoginWindowDoor*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_COPYDATA && door && lParam) return door->OnCommandLine(*reinterpret_cast<COPYDATASTRUCT*>(lParam));
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT LoginWindowDoor::OnCommandLine(const COPYDATASTRUCT& record) const {
  if (record.dwData != LoginIpc_CopyDataCmdLine || !record.lpData) return 0;
  // An odd last byte is dropped: 7 bytes give 3 characters.
  const std::wstring_view text(static_cast<const wchar_t*>(record.lpData), record.cbData / sizeof(wchar_t));
  const std::vector<CZvStringW> arguments = SplitArguments(text);
  return m_take && m_take(arguments) ? static_cast<LRESULT>(GetCurrentProcessId()) : 0;
}

}  // namespace host
