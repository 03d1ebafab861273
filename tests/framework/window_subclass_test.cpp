#include "framework/window_subclass.h"

#include <gtest/gtest.h>
#include <sharekit/handle.h>

TEST(WindowSubclasses, MayEndInAnyOrderAndDuringAMessage) {
  const UniqueWindow window(CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
  const LONG_PTR original = GetWindowLongPtrW(window.Get(), GWLP_WNDPROC);
  std::string heard;
  std::optional<WindowSubclass> older, newer;
  const auto listen = [&](char name) {
    return [&, name](HWND, UINT message, WPARAM leave, LPARAM) -> std::optional<LRESULT> {
      if (message == WM_APP) heard += name;
      if (message == WM_APP && leave) newer.reset();
      return std::nullopt;
    };
  };
  older.emplace(window.Get(), listen('o'));
  newer.emplace(window.Get(), listen('n'));

  SendMessageW(window.Get(), WM_APP, FALSE, 0);
  older.reset();
  SendMessageW(window.Get(), WM_APP, TRUE, 0);
  SendMessageW(window.Get(), WM_APP, FALSE, 0);
  EXPECT_EQ(heard, "non");
  EXPECT_EQ(GetWindowLongPtrW(window.Get(), GWLP_WNDPROC), original);
}
