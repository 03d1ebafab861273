#include <random>

#include "login_window_test.h"

namespace {

// Wine does not keep the counts that Windows reports, so every small handle value is tried.
std::array<int, 5> CountResources() {
  int handles = 0;
  int gdiObjects = 0;
  for (UINT_PTR value = 1; value < 2048; ++value) {
    DWORD flags = 0;
    handles += GetHandleInformation(reinterpret_cast<HANDLE>(value * 4), &flags) != FALSE;
    gdiObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0;
  }
  int windows = 0;
  EnumThreadWindows(
      GetCurrentThreadId(), [](HWND, LPARAM count) WINAPI -> BOOL { return ++*reinterpret_cast<int*>(count); },
      reinterpret_cast<LPARAM>(&windows));
  return {handles, gdiObjects, windows, Util::Wk::GetLiveObjectCount(), static_cast<int>(com::g_moduleLocks)};
}

using Robustness = LoginWindowTest;

TEST_F(Robustness, OpeningAndClosingTheWindowLeaksNothing) {
  Save(10001, kSavedRecord);
  const auto cycle = [this] {
    m_manager->ShowSigndeck(0, nullptr);
    PumpMessages();
    UpdateWindow(Window());
    Close();
  };
  cycle();
  const auto closed = CountResources();

  Open();
  const auto open = CountResources();
  for (size_t kind = 0; kind < open.size(); ++kind)
    EXPECT_GT(open[kind], closed[kind]) << "count " << kind << " is blind";
  Close();

  // The counts must come back exactly, round after round.
  for (int round = 0; round < 200; ++round) cycle();
  EXPECT_EQ(CountResources(), closed);
}

std::vector<HWND> ListClientWindows() {
  std::vector<HWND> windows;
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, L"WkWindow", nullptr));)
    windows.push_back(window);
  return windows;
}

// Here the test is the foreign process, and the panel and its spare are the built program.
TEST(ForeignMessages, NoneHarmsAPanelOrItsSpare) {
  const ClientProcess panel = CProcessMgr::Get().CreateByExe(L"Yuvo.exe");
  ClientProcess spare;
  // Each process has a hidden parent and a main frame, and the spare has the password's window too.
  ASSERT_TRUE(PumpUntil([] { return ListClientWindows().size() >= 5; }));
  const std::vector<HWND> windows = ListClientWindows();
  for (const HWND window : windows) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    if (id != panel.id) spare = {id, UniqueHandle(OpenProcess(PROCESS_ALL_ACCESS, FALSE, id))};
  }

  const auto asksToEnd = [](UINT message, WPARAM wParam) {
    return (message == LoginIpc_LoginResult && wParam == 1) ||
           (message == LoginIpc_CancelLogin && (wParam == 2 || wParam == 4));
  };
  const std::pair<UINT, UINT> ranges[] = {{1246, 1246}, {2024, 2030}, {2124, 2127}, {2225, 2225},
                                          {2234, 2244}, {2324, 2326}, {2424, 2429}, {15425, 15425}};
  std::mt19937 random;
  for (const auto& [first, last] : ranges) {
    for (UINT message = first; message <= last; ++message) {
      for (const WPARAM wParam : {0u, 1u, 2u, 3u, 4u, 8u, 9u, 10u, 0x14u, 0x80u, 0xDEADBEEFu, ~0u}) {
        if (asksToEnd(message, wParam)) continue;
        for (const HWND window : windows) SendMessageW(window, message, wParam, random());
      }
      ASSERT_TRUE(panel.IsRunning() && spare.IsRunning()) << message;
    }
  }

  // Both still answer the one request that is meant for them, and end in good order.
  for (const HWND window : windows) {
    if (IsWindowVisible(window)) PostMessageW(window, WM_CLOSE, 0, 0);
  }
  ASSERT_TRUE(PumpUntil([&] { return !panel.IsRunning() && !spare.IsRunning(); }));
  for (const ClientProcess* process : {&panel, &std::as_const(spare)}) {
    DWORD exitCode = 1;
    GetExitCodeProcess(process->handle.Get(), &exitCode);
    EXPECT_EQ(exitCode, 0u);
  }
  EXPECT_TRUE(ListClientWindows().empty());
}

}  // namespace
