#include "window/keyboard.h"

#include <sharekit/message_queue.h>

#include <algorithm>
#include <ranges>

#include "layout/theme.h"
#include "window/window.h"

namespace wk {
namespace {

// `current` is listed even where it is no stop, so that Tab goes on from its place.
void CollectTabStops(Element& element, const Element* current, std::vector<Element*>& stops) {
  if (&element == current || (element.IsTabStop() && element.Shown() && element.Enabled())) stops.push_back(&element);
  std::vector<Element*> children = element.Children();
  std::ranges::stable_sort(children, {}, &Element::TabOrder);
  for (Element* child : children) {
    if (!child->IsTopLevel()) CollectTabStops(*child, current, stops);
  }
}

}  // namespace

void Keyboard::SetFocus(Element* element, FocusCause cause) {
  const auto keep = m_window.shared_from_this();
  if (element) {
    std::erase(m_history, element);
    // What lies under a dialog waits behind the dialog's own controls, and has its turn when they close.
    const Element* scope = m_window.InputScope();
    const auto goesFirst = [&](Element* other) {
      return scope && other->IsInside(*scope) && !element->IsInside(*scope);
    };
    m_history.insert(std::ranges::find_if(m_history, goesFirst), element);
  } else {
    m_history.clear();
  }

  const HWND handle = m_window.Handle();
  if (element && m_window.TakesFocus() && IsWindowVisible(handle) && !IsIconic(handle) && GetFocus() != handle) {
    const ScopedValue activation(m_activationCause, cause);
    ::SetFocus(handle);
  }
  UpdateHolder(cause);
}

void Keyboard::UpdateHolder(FocusCause cause) {
  Element* focus = Focus();
  const Ref<Element> next = m_windowHasKeyboard && focus && focus->Reachable() ? focus : nullptr;
  if (next == m_holder) return;

  const auto keep = m_window.shared_from_this();
  if (const Ref<Element> previous = std::exchange(m_holder, next)) {
    if (m_ringShown) previous->Invalidate();
    previous->OnFocusChanged(false, cause);
  }
  if (next && next == m_holder) {
    if (m_ringShown) next->Invalidate();
    next->OnFocusChanged(true, cause);
  }
}

void Keyboard::MoveFocus(bool backwards) {
  Element* scope = m_window.InputScope();
  if (!scope) return;
  std::vector<Element*> stops;
  CollectTabStops(*scope, Focus(), stops);
  if (backwards) std::ranges::reverse(stops);
  if (stops.empty()) return;

  auto next = std::ranges::find(stops, Focus());
  if (next != stops.end()) ++next;
  ShowRing(true);
  SetFocus(next == stops.end() ? stops.front() : *next, FocusCause::Keyboard);
}

void Keyboard::Forget(const Element& element) {
  std::erase(m_history, &element);
  if (m_holder == &element) m_holder = nullptr;
}

void Keyboard::ShowRing(bool show) {
  if (std::exchange(m_ringShown, show) != show && m_holder) m_holder->Invalidate();
}

void Keyboard::PaintRing(const Painter& painter, const RECT& inside) const {
  if (!m_ringShown || !m_holder || !m_holder->Focusable() || !m_holder->WantsFocusRing()) return;
  constexpr int kRingWidth = 2;
  const int radius = std::max(m_holder->GetLook().radius, 2) + kRingReach;
  const RECT around = Inset(m_holder->FocusArea() + CornerOf(m_holder->WindowRect()), -kRingReach);
  painter.StrokeRounded(Intersection(around, inside), radius, kRingWidth, theme::Color(L"focusRing"));
}

std::optional<LRESULT> Keyboard::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      m_windowHasKeyboard = message == WM_SETFOCUS;
      UpdateHolder(m_windowHasKeyboard ? std::exchange(m_activationCause, FocusCause::Window) : FocusCause::Window);
      return 0;
    case kTakeWaitingKeys:
      for (MSG key; Util::Messages::TakeWaiting(key, m_window.Handle(), WM_KEYFIRST, WM_KEYLAST);) {
        if (key.message == WM_QUIT) {
          PostQuitMessage(key.wParam);
          break;
        }
        TranslateMessage(&key);
        DispatchMessageW(&key);
      }
      return 0;
    case WM_KEYDOWN: OnKeyDown(wParam); return 0;
    case WM_SYSKEYDOWN:
      // Windows' own boxes drop their list down, and fold it up, with Alt and an arrow as with F4.
      if (wParam != VK_DOWN && wParam != VK_UP) return std::nullopt;
      OnKeyDown(VK_F4);
      return 0;
    case WM_CHAR:
      if (const Ref<Element> holder = m_holder) holder->OnChar(static_cast<wchar_t>(wParam));
      return 0;
    default: return std::nullopt;
  }
}

void Keyboard::OnKeyDown(UINT key) {
  m_window.GetPointer().HideTooltip();
  const Ref<Element> target = m_holder ? m_holder : m_window.InputScope();
  const bool hadKeyboard = m_windowHasKeyboard;
  if (!target || target->Send({.id = WkMessage::KeyDown, .shift = IsKeyDown(VK_SHIFT), .code = key})) return;
  // A listener that sent the keyboard to another window has used the key up; a Tab would fetch it back.
  if (hadKeyboard && !m_windowHasKeyboard) return;

  for (Ref<Element> element = target; element; element = element->Container()) {
    if (!element->IsOpen() || element->OnKeyDown(key)) return;
  }
  if (target->IsOpen()) OnUnusedKey(key);
}

void Keyboard::OnUnusedKey(UINT key) {
  if (key == VK_TAB) return MoveFocus(IsKeyDown(VK_SHIFT));
  if (key != VK_RETURN && key != VK_ESCAPE) return;

  const Ref<Element> scope = m_window.InputScope();
  const std::vector<Element*> elements = scope->Subtree();
  for (Element* element : elements | std::views::reverse) {
    if (element->Shown() && element->Enabled() && Ref<Element>(element)->OnDialogKey(key)) return;
  }
  if (key == VK_ESCAPE) scope->Send({.id = WkMessage::Escape});
}

}  // namespace wk
