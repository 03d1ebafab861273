// A window's life and its messages.

#include "window/window.h"

#include <sharekit/system.h>

#include <algorithm>

namespace wk {
namespace {

constexpr int kWindowSlot = 0;

// Those that exist, oldest first.
std::vector<Window*> g_windows;

class WindowClass {
 public:
  explicit WindowClass(WNDPROC procedure) {
    const WNDCLASSW description{.style = CS_DBLCLKS,
                                .lpfnWndProc = procedure,
                                .cbWndExtra = sizeof(Window*),
                                .hInstance = module,
                                .hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)),
                                .lpszClassName = kName};
    RegisterClassW(&description);
  }
  ~WindowClass() { UnregisterClassW(kName, module); }

  static constexpr LPCWSTR kName = L"WkWindow";
  const HMODULE module = Util::Sys::GetModuleOf(&g_windows);
};

struct WindowStyle {
  DWORD plain;
  DWORD extended;
};

WindowStyle StyleOf(WindowKind kind) {
  if (kind == WindowKind::Main) return {WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, WS_EX_APPWINDOW};
  if (kind == WindowKind::Tip) return {WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST};
  return {WS_POPUP, WS_EX_TOOLWINDOW};
}

bool IsOwnedBy(HWND window, HWND owner) {
  while (window && window != owner) window = GetWindow(window, GW_OWNER);
  return window != nullptr;
}

// Another process can ask any window of ours for its system menu: a taskbar does so with this message.
constexpr UINT kPopupSystemMenu = 0x313;

// Whether the message would open the system menu, whose loop then holds the pointer and the thread.
bool OpensSystemMenu(UINT message, WPARAM wParam, LPARAM lParam) {
  constexpr WPARAM kCommandBits = 0xFFF0;
  const WPARAM command = wParam & kCommandBits;
  return message == kPopupSystemMenu ||
         (message == WM_SYSCOMMAND && (command == SC_MOUSEMENU || (command == SC_KEYMENU && lParam != 0)));
}

std::vector<Ref<Element>> OpenRoots() {
  std::vector<Ref<Element>> roots;
  for (const Window* window : g_windows) roots.emplace_back(window->Root());
  return roots;
}

}  // namespace

bool Window::Create(HWND owner) {
  static const WindowClass windowClass(Procedure);
  const auto [style, extendedStyle] = StyleOf(m_root->m_windowKind);
  const auto [x, y] = m_root->m_placement.position;
  const auto [width, height] = m_root->m_placement.size;
  m_handle = CreateWindowExW(extendedStyle, WindowClass::kName, m_root->m_title.c_str(), style, x, y, width, height,
                             owner, nullptr, windowClass.module, nullptr);
  if (!m_handle) return false;
  SetWindowLongPtrW(m_handle, kWindowSlot, reinterpret_cast<LONG_PTR>(this));
  m_root->m_bounds = MakeRect({x, y}, {width, height});
  g_windows.push_back(this);
  return true;
}

void Window::Destroy() {
  std::erase(g_windows, this);
  m_root = nullptr;
  m_pointer.HideTooltip();
  const HWND handle = std::exchange(m_handle, nullptr);
  SetWindowLongPtrW(handle, kWindowSlot, 0);
  if (!m_destroying) DestroyWindow(handle);
}

void Window::DismissAll() {
  for (const Ref<Element>& root : OpenRoots()) {
    if (root->m_dismissable) root->Shut();
  }
}

void Window::DismissOwned(const Element* clicked) {
  for (const Ref<Element>& root : OpenRoots()) {
    const Element* opener = root->Parent();
    if (!root->m_dismissable || !opener || opener->HostWindow() != this) continue;
    // A click on the opener is left to it, or its button could never close the list that it opened.
    if (!clicked || opener == m_root || !clicked->IsInside(*opener)) root->Shut();
  }
}

void Window::Show(int command) {
  if (!m_root) return;
  const auto keep = shared_from_this();
  ShowWindow(m_handle, command == SW_SHOW && !TakesFocus() ? SW_SHOWNA : command);
  if (m_root) m_root->NoteHidden(!IsWindowVisible(m_handle));
}

void Window::MoveTo(POINT screenPoint) {
  SetWindowPos(m_handle, nullptr, screenPoint.x, screenPoint.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Window::IsAtRest() const {
  return m_root && !m_root->m_renderObject && IsWindowVisible(m_handle) && !IsIconic(m_handle);
}

Element* Window::InputScope() const {
  if (!m_root) return nullptr;
  const std::vector<Element*> elements = m_root->Subtree();
  const auto topmost =
      std::find_if(elements.rbegin(), elements.rend(), [](Element* each) { return each->Modal() && each->Shown(); });
  return topmost == elements.rend() ? m_root : *topmost;
}

void Window::Arrange() {
  if (!m_root || !m_root->IsOpen()) return;
  constexpr int kWidestUnsizedWindow = 320;
  const SIZE size = m_root->Extent(kWidestUnsizedWindow);
  const SIZE before = SizeOf(m_root->Bounds());
  m_root->Arrange(MakeRect(m_root->m_placement.position, size));

  const auto keep = shared_from_this();
  if (size.cx != before.cx || size.cy != before.cy) {
    SetWindowPos(m_handle, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  UpdateShape();
}

void Window::PresenceChanged() {
  m_presenceStale = true;
  // What the elements change in answer is announced by another round, not from inside this one.
  if (m_announcingPresence) return;
  const auto keep = shared_from_this();
  const ScopedValue announcing(m_announcingPresence, true);

  constexpr int kMaxRounds = 4;
  for (int round = 0; round < kMaxRounds && m_presenceStale && m_root && m_root->m_life == Element::Life::Open;
       ++round) {
    m_presenceStale = false;
    const std::vector<Element*> subtree = m_root->Subtree();
    const std::vector<Ref<Element>> elements(subtree.begin(), subtree.end());
    UpdateOpacity();
    m_keyboard.UpdateHolder(FocusCause::Code);
    m_pointer.Revalidate();
    for (const Ref<Element>& element : elements) {
      if (element->m_life == Element::Life::Open) element->OnPresenceChanged();
    }
  }
}

void Window::Forget(const Element& element) {
  m_keyboard.Forget(element);
  m_pointer.Forget(element);
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, kWindowSlot))) {
    const auto keepWindow = window->shared_from_this();
    const Ref<Element> root = window->m_root;
    LRESULT result = 0;
    if (root->Send({.id = WkMessage::WindowMessage, .code = message, .wParam = wParam, .lParam = lParam}, &result)) {
      return result;
    }
    if (!window->m_root) return 0;
    if (const auto answer = window->OnMessage(message, wParam, lParam)) return *answer;
  }
  return DefWindowProcW(handle, message, wParam, lParam);
}

std::optional<LRESULT> Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Nobody could see or use the menu of a hidden window, or end it.
  if (OpensSystemMenu(message, wParam, lParam) && !IsWindowVisible(m_handle)) return 0;

  switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_CLOSE: m_root->Send({.id = WkMessage::CloseRequest}); return 0;
    case WM_MOUSEACTIVATE: return TakesFocus() ? std::nullopt : std::optional<LRESULT>(MA_NOACTIVATE);
    case WM_WINDOWPOSCHANGED: OnPlaced(*reinterpret_cast<const WINDOWPOS*>(lParam)); return std::nullopt;
    case WM_KILLFOCUS:
      m_keyboard.OnMessage(message, wParam, lParam);
      OnKeyboardLost(reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_DESTROY:
      m_destroying = true;
      m_root->Shut();
      return 0;
    case WM_SYSCOMMAND: {
      constexpr WPARAM kCommandBits = 0xFFF0;
      const WPARAM command = wParam & kCommandBits;
      LRESULT result = 0;
      if (m_root->Send({.id = WkMessage::SysCommand, .code = command, .lParam = lParam}, &result)) return result;
      // Without a menu bar, a lone Alt or F10 would only swallow the next key.
      return command == SC_KEYMENU && lParam == 0 ? std::optional<LRESULT>(0) : std::nullopt;
    }
  }
  const auto answer = m_pointer.OnMessage(message, wParam, lParam);
  return answer ? answer : m_keyboard.OnMessage(message, wParam, lParam);
}

void Window::OnPlaced(const WINDOWPOS& placed) {
  const Ref<Element> root = m_root;
  const bool minimised = IsIconic(m_handle);
  const bool moved = !(placed.flags & SWP_NOMOVE);
  if (moved && !minimised) {
    root->m_placement.position = {placed.x, placed.y};
    root->m_bounds = MakeRect({placed.x, placed.y}, SizeOf(root->m_bounds));
  }
  // The size was set from outside, as a password field does with the window that lies on it.
  const bool resized = placed.cx != Width(root->m_bounds) || placed.cy != Height(root->m_bounds);
  if (resized && !minimised && !(placed.flags & SWP_NOSIZE)) {
    root->m_placement.size = {placed.cx, placed.cy};
    Arrange();
  }
  if (moved || minimised || (placed.flags & SWP_HIDEWINDOW)) DismissOwned();
  if (placed.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) root->NoteHidden(placed.flags & SWP_HIDEWINDOW);
  PresenceChanged();
}

void Window::OnKeyboardLost(HWND successor) {
  if (!m_root || IsOwnedBy(successor, m_handle)) return;
  DismissOwned();
  if (m_root && m_root->m_dismissable) m_root->Shut();
}

RECT KeepOnScreen(const RECT& rect) {
  MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
  if (!GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor)) return rect;
  const RECT& work = monitor.rcWork;
  return MakeRect({std::max(work.left, std::min(rect.left, work.right - Width(rect))),
                   std::max(work.top, std::min(rect.top, work.bottom - Height(rect)))},
                  SizeOf(rect));
}

}  // namespace wk
