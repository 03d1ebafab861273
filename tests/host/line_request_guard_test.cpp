#include "host/client/line_request_guard.h"

#include <gtest/gtest.h>

#include <array>
#include <future>
#include <string_view>

#include "support/test_clock.h"

namespace host {
namespace {

constexpr std::wstring_view kLine = L"a line of the window";
// Asks the asker to fetch the edit's line itself before it answers.
constexpr UINT kAskOwnLine = WM_APP + 1;
constexpr LRESULT kAskerAnswer = 42;

// As EM_GETLINE takes it: the first character says how many the buffer holds.
struct LineBuffer {
  LineBuffer() { text[0] = static_cast<wchar_t>(text.size()); }
  std::wstring_view Copied(LRESULT length) const { return {text.data(), static_cast<size_t>(length)}; }
  std::array<wchar_t, 64> text{};
};

// A window that, asked by another thread, asks the edit of its own thread for its line.
struct Asker {
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kAskOwnLine) return DefWindowProcW(window, message, wParam, lParam);
    auto& self = *reinterpret_cast<Asker*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    self.copied = SendMessageW(self.edit, EM_GETLINE, 0, reinterpret_cast<LPARAM>(self.line.text.data()));
    return kAskerAnswer;
  }

  HWND edit = nullptr;
  LineBuffer line;
  LRESULT copied = -1;
};

class LineRequestGuardTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!RunsUnderWine()) GTEST_SKIP() << "the guard is there only under Wine";
    ASSERT_TRUE(m_edit);
    SetWindowTextW(m_edit.Get(), kLine.data());
  }

  // Sends from another thread, and serves this thread's messages until the answer is there.
  static LRESULT SendFromAnotherThread(HWND window, UINT message, LPARAM lParam) {
    auto answer = std::async(std::launch::async, [=] { return SendMessageW(window, message, 0, lParam); });
    EXPECT_TRUE(PumpUntil([&] { return answer.wait_for(0s) == std::future_status::ready; }));
    return answer.get();
  }

  LineRequestGuard m_guard;
  UniqueWindow m_edit{CreateWindowW(L"EDIT", nullptr, WS_POPUP, 0, 0, 200, 40, nullptr, nullptr, nullptr, nullptr)};
};

TEST_F(LineRequestGuardTest, AnswersAnotherThreadWithNoCharacters) {
  LineBuffer line;
  EXPECT_EQ(SendFromAnotherThread(m_edit.Get(), EM_GETLINE, reinterpret_cast<LPARAM>(line.text.data())), 0);
}

TEST_F(LineRequestGuardTest, LetsTheThreadReadItsOwnLineWhileItServesAnotherThread) {
  const WNDCLASSW windowClass{.lpfnWndProc = Asker::Proc, .lpszClassName = L"LineAsker"};
  RegisterClassW(&windowClass);
  const ScopeExit unregister([&] { UnregisterClassW(windowClass.lpszClassName, nullptr); });
  const UniqueWindow asker(
      CreateWindowW(windowClass.lpszClassName, nullptr, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
  Asker state{.edit = m_edit.Get()};
  SetWindowLongPtrW(asker.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));

  // The asker's own answer reaches the other thread, not the one that the guard would give to a stranger.
  EXPECT_EQ(SendFromAnotherThread(asker.Get(), kAskOwnLine, 0), kAskerAnswer);
  EXPECT_EQ(state.line.Copied(state.copied), kLine);
}

}  // namespace
}  // namespace host
