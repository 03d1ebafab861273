// A real window, and a keyboard and a mouse that go through Windows' input queue.
#pragma once

#include <gmock/gmock.h>
#include <sharekit/file.h>
#include <wk/controls.h>
#include <wk/wk.h>

#include <filesystem>

#include "framework/controls.h"
#include "framework/event_binder.h"
#include "host/core/platform.h"
#include "support/log_file.h"
#include "support/test_clock.h"

using testing::ElementsAre;
using testing::IsEmpty;

class WindowTest : public testing::Test {
 protected:
  // Writes the node to a layout file and builds it.
  static HRESULT Build(std::string_view node, IWkElement* parent, CComPtr<IWkElement>& element) {
    EXPECT_TRUE(FS::WriteAtomically(L"Test.xml", AsBytes("<Layouts>" + std::string(node) + "</Layouts>")));
    const CZvStringW path = std::filesystem::absolute(L"Test.xml").wstring() + L"|Test";
    return Util::Wk::RawCreateWkElementByXtml(path.c_str(), &element, parent, nullptr);
  }

  // A white window of 300 by 200 pixels around the elements.
  void Open(std::string_view elements) {
    CComPtr<IWkElement> window;
    const std::string frame = R"(<MainFrame name="Test" size="300,200" background="#FFFFFF" hidden="1">)";
    ASSERT_EQ(Build(frame + std::string(elements) + "</MainFrame>", nullptr, window), S_OK) << ReadLog();
    m_window = CComQIPtr<IWkFrame>(window);
    Show();
  }

  void Show() {
    m_window->SetPos(200, 100);
    m_window->ShowWindow(SW_SHOW);
    ASSERT_TRUE(PumpUntil([this] { return GetForegroundWindow() == GetWindowHandle(m_window); }));
  }

  void TearDown() override {
    m_events.UnbindAll();
    CloseControl(std::exchange(m_window, nullptr));
    EXPECT_EQ(Util::Wk::GetLiveObjectCount(), 0);
  }

  template <class Interface = IWkFrame>
  CComPtr<Interface> Find(LPCWSTR name) const {
    return FindChildControl<Interface>(m_window, name);
  }

  void Hear(IWkElement* control, UINT event, CZvStringW as) {
    m_events.Bind(control, event, [this, as] { m_heard.push_back(as); });
  }
  // Since the last call.
  std::vector<CZvStringW> Heard() { return std::exchange(m_heard, {}); }

  // The keys go down in this order, and up in the opposite one.
  static void Press(std::vector<WORD> keys) {
    for (const WORD key : keys) Inject({.type = INPUT_KEYBOARD, .ki = {.wVk = key}});
    std::ranges::reverse(keys);
    for (const WORD key : keys) Inject({.type = INPUT_KEYBOARD, .ki = {.wVk = key, .dwFlags = KEYEVENTF_KEYUP}});
  }

  static void Type(std::wstring_view text) {
    for (const wchar_t unit : text) {
      for (const DWORD up : {0, KEYEVENTF_KEYUP}) {
        Inject({.type = INPUT_KEYBOARD, .ki = {.wScan = unit, .dwFlags = KEYEVENTF_UNICODE | up}});
      }
    }
  }

  // At a point of the element; by default in its middle.
  static void PointAt(IWkElement* element, std::optional<POINT> point = std::nullopt) {
    const RECT rect = ReadValue(CComQIPtr<IWkWin>(element), &IWkWin::GetScreenRect);
    const POINT at = point.value_or(POINT{(rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2});
    SetCursorPos(rect.left + at.x, rect.top + at.y);
    Mouse(MOUSEEVENTF_MOVE);
  }

  static void Mouse(DWORD event) { Inject({.type = INPUT_MOUSE, .mi = {.dwFlags = event}}); }

  static void Click(IWkElement* element, std::optional<POINT> point = std::nullopt) {
    PointAt(element, point);
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Mouse(MOUSEEVENTF_LEFTUP);
  }

  // The child at the first index, that child's at the second, and so on. A list or a bubble is its control's last.
  static CComPtr<IWkElement> ChildOf(CComPtr<IWkElement> element, std::initializer_list<int> path) {
    for (const int index : path) {
      CComPtr<IWkElement> child;
      if (element) element->GetChildAt(index, &child);
      element = child;
    }
    return element;
  }

  host::Platform m_platform;
  CComPtr<IWkFrame> m_window;
  FrameEventBinder<WindowTest> m_events{this};

 private:
  static void Inject(INPUT input) {
    SendInput(1, &input, sizeof input);
    PumpMessages();
  }

  std::vector<CZvStringW> m_heard;
};
