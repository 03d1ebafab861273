// An element's attributes, and whether it is shown, enabled, focused and under the pointer.

#include <algorithm>

#include "core/element.h"
#include "layout/theme.h"
#include "layout/values.h"
#include "window/window.h"

namespace wk {
namespace {

constexpr Named<WindowKind> kWindowKinds[] = {
    {L"main", WindowKind::Main}, {L"popup", WindowKind::Popup}, {L"tip", WindowKind::Tip}};
constexpr Named<Stack> kStacks[] = {{L"row", Stack::Row}, {L"column", Stack::Column}};

std::optional<HCURSOR> ParseCursor(std::wstring_view name) {
  const Named<LPCWSTR> cursors[] = {{L"arrow", IDC_ARROW}, {L"hand", IDC_HAND}, {L"ibeam", IDC_IBEAM}};
  const auto id = ParseName(name, cursors);
  return id ? std::optional(LoadCursorW(nullptr, *id)) : std::nullopt;
}

std::optional<BYTE> ParseAlpha(std::wstring_view text) {
  const auto number = ParseInt(text);
  return number && std::in_range<BYTE>(*number) ? std::optional<BYTE>(*number) : std::nullopt;
}

}  // namespace

bool Element::SetAttribute(std::wstring_view name, std::wstring_view value) {
  if (name == L"name") return Assign(m_name, std::optional(value));
  if (name == L"style") return ApplyStyle(value);

  if (name == L"anchor") return Assign(m_placement.anchor, ParseAnchor(value));
  if (name == L"margin") return Assign(m_placement.margin, ParseRect(value));
  if (name == L"pos") return Assign(m_placement.position, ParsePoint(value));
  if (name == L"size") return Assign(m_placement.size, ParseSize(value));
  if (name == L"stack") return Assign(m_stack, ParseName(value, kStacks));
  if (name == L"gap") return Assign(m_gap, ParseInt(value));
  if (name == L"z") return Assign(m_z, ParseInt(value));
  if (name == L"tabOrder") return Assign(m_tabOrder, ParseInt(value));

  if (name == L"hidden") return Assign(m_hidden, ParseFlag(value));
  if (name == L"disabled") return Assign(m_disabled, ParseFlag(value));
  if (name == L"modal") return Assign(m_modal, ParseFlag(value));
  if (name == L"alpha") return Assign(m_alpha, ParseAlpha(value));
  if (name == L"hit") return Assign(m_solid, ParseFlag(value));
  if (name == L"focusable") return Assign(m_focusable, ParseFlag(value));
  if (name == L"tooltip") return Assign(m_tooltip, ParseText(value));
  if (name == L"cursor") return Assign(m_cursor, ParseCursor(value));

  if (name == L"title") return Assign(m_title, ParseText(value));
  if (name == L"dismiss") return Assign(m_dismissable, ParseFlag(value));
  if (name == L"window") {
    // An open element cannot move into a window of its own, or out of it.
    const auto kind = ParseName(value, kWindowKinds);
    return m_life == Life::Closed ? Assign(m_windowKind, kind) : kind == m_windowKind;
  }
  return m_look.SetAttribute(name, value);
}

bool Element::ApplyStyle(std::wstring_view style) {
  const auto attributes = theme::FindStyle(style);
  return attributes && std::ranges::all_of(
                           *attributes, [this](const Attribute& each) { return SetAttribute(each.name, each.value); });
}

void Element::Refresh() {
  Invalidate();
  Relayout();
}

void Element::Hide(bool hidden) {
  if (!IsTopLevel() || !m_window) return NoteHidden(hidden);
  m_window->Show(hidden ? SW_HIDE : SW_SHOW);
}

void Element::NoteHidden(bool hidden) {
  if (std::exchange(m_hidden, hidden) == hidden || !IsOpen()) return;
  const Ref<Element> keep(this);
  Refresh();
  Send({.id = WkMessage::VisibilityChanged, .hidden = hidden});
}

bool Element::Shown() const {
  if (!IsOpen()) return false;
  return IsTopLevel() || (!m_hidden && m_alpha != 0 && m_parent && m_parent->Shown());
}

bool Element::Enabled() const { return !m_disabled && (!Container() || m_parent->Enabled()); }

void Element::Enable(bool enable) {
  if (std::exchange(m_disabled, !enable) == enable) Refresh();
}

bool Element::Reachable() const {
  if (!Shown() || !Enabled()) return false;
  const Element* scope = m_window->InputScope();
  return scope && IsInside(*scope);
}

void Element::Focus(FocusCause cause) {
  if (IsOpen()) m_window->GetKeyboard().SetFocus(this, cause);
}

bool Element::Focused() const { return m_window && m_window->GetKeyboard().Holder() == this; }

bool Element::Hovered() const { return m_window && m_window->GetPointer().Hovered() == this; }

bool Element::Pressed() const { return m_window && m_window->GetPointer().Pressed() == this; }

void Element::Fade(BYTE alpha) {
  if (std::exchange(m_alpha, alpha) == alpha || !IsOpen()) return;
  if (!IsTopLevel()) Invalidate();
  m_window->PresenceChanged();
}

State Element::CurrentState() const {
  if (!Enabled()) return {.disabled = true};
  return {.pressed = Pressed() && Hovered(), .focused = Focused(), .hovered = Hovered()};
}

void Element::OnHoverChanged(bool) {
  if (m_look.ReactsToHover()) Invalidate();
}

HCURSOR Element::CursorAt(POINT) const { return m_cursor; }

}  // namespace wk
