// An edit's keys, and the commands of its context menu.

#include "controls/edit.h"
#include "layout/values.h"
#include "window/clipboard.h"

namespace wk {
namespace {

// OnContextMenu names this as the closing function of its menu holder, so the popup is destroyed
// however that method ends.
void CloseMenu(HMENU menu) { DestroyMenu(menu); }

// AltGr arrives as Ctrl with Alt, and types a character.
bool IsControlDown() { return IsKeyDown(VK_CONTROL) && !IsKeyDown(VK_MENU); }

}  // namespace

// Tries caret moves first, then shortcuts, then Backspace and Delete. Shift+Delete never reaches
// the last step, because ShortcutFor has already taken it as Cut. A shortcut counts as handled
// even when Run refuses it, such as Ctrl+C in a masked edit.
bool EditElement::OnKeyDown(UINT key) {
  Raise(WkEvent::kEditKey, DataBag::Create().Set(WkKey::kKey, key));
  // A listener to the event just raised may have closed the edit, so nothing below may run before
  // this check.
  if (!IsOpen() || MoveCaret(key)) return true;

  if (const Command command = ShortcutFor(key); command != Command::None) {
    Run(command);
    return true;
  }
  if (key != VK_BACK && key != VK_DELETE) return false;
  OnEditing();
  // With no selection, the key first selects what it will remove. With the caret at 3 in "abcd",
  // Backspace selects from 3 to 2 and Type({}) then removes "c".
  if (!m_buffer.HasSelection()) m_buffer.Select(m_buffer.Caret(), Neighbour(key == VK_DELETE));
  Type({});
  return true;
}

void EditElement::OnChar(wchar_t character) {
  constexpr wchar_t kDelete = 0x7F;
  // A character outside the basic plane arrives as two calls. For D83D then DE00, the first call
  // only stores D83D; the second takes it out, leaves zero behind and types both halves at once.
  // For a plain 'a' the first slot is skipped by substr(1).
  const wchar_t pair[] = {std::exchange(m_highSurrogate, IS_HIGH_SURROGATE(character) ? character : 0), character};
  if (character < L' ' || character == kDelete || m_highSurrogate) return;
  if (IS_LOW_SURROGATE(character) && !pair[0]) return;
  OnEditing();
  Type(std::wstring_view(pair, 2).substr(IS_LOW_SURROGATE(character) ? 0 : 1));
}

void EditElement::Type(std::wstring_view text) {
  // When the buffer reports no change, the caret is not revealed and no change event is raised.
  if (!m_buffer.Replace(text)) return;
  RevealCaret();
  OnTextChanged(/*byUser=*/true);
}

int EditElement::Neighbour(bool forwards) const {
  const int caret = m_buffer.Caret();
  if (!IsControlDown()) return forwards ? m_buffer.NextCharacter(caret) : m_buffer.PreviousCharacter(caret);
  // Stopping at words would show where the words of a hidden text end, so Ctrl goes straight to
  // either end.
  if (m_masked) return forwards ? m_buffer.Length() : 0;
  return forwards ? m_buffer.NextWord(caret) : m_buffer.PreviousWord(caret);
}

bool EditElement::MoveCaret(UINT key) {
  const bool extend = IsKeyDown(VK_SHIFT);
  // A plain arrow key drops the selection at its edge instead of moving on: with 2 to 5 selected,
  // Left goes to 2 and Right to 5.
  const bool collapse = m_buffer.HasSelection() && !extend && !IsControlDown();
  int caret = 0;
  switch (key) {
    case VK_LEFT: caret = collapse ? m_buffer.SelectionStart() : Neighbour(false); break;
    case VK_RIGHT: caret = collapse ? m_buffer.SelectionEnd() : Neighbour(true); break;
    case VK_HOME: break;
    case VK_END: caret = m_buffer.Length(); break;
    default: return false;
  }
  // Shift keeps the anchor and moves only the caret; otherwise both ends are equal, which clears
  // the selection.
  Select(extend ? m_buffer.SelectionAnchor() : caret, caret);
  return true;
}

EditElement::Command EditElement::ShortcutFor(UINT key) {
  if (IsControlDown()) {
    switch (key) {
      case 'Z': return Command::Undo;
      case 'X': return Command::Cut;
      case 'C':
      case VK_INSERT: return Command::Copy;
      case 'V': return Command::Paste;
      case 'A': return Command::SelectAll;
    }
  } else if (IsKeyDown(VK_SHIFT)) {
    if (key == VK_DELETE) return Command::Cut;
    if (key == VK_INSERT) return Command::Paste;
  }
  return Command::None;
}

// Both the menu's greying and Run ask here, so the keys and the menu allow the same commands.
bool EditElement::CanRun(Command command) const {
  switch (command) {
    case Command::Undo: return !m_masked && m_buffer.CanUndo();
    case Command::Cut:
    case Command::Copy: return !m_masked && m_buffer.HasSelection();
    case Command::Paste: return clipboard::HasText();
    case Command::Delete: return m_buffer.HasSelection();
    case Command::SelectAll: return m_buffer.Length() > 0;
    default: return false;
  }
}

void EditElement::Run(Command command) {
  if (!CanRun(command)) return;
  switch (command) {
    case Command::Undo:
      m_buffer.Undo();
      RevealCaret();
      return OnTextChanged(/*byUser=*/true);
    case Command::Copy: clipboard::Write(WindowHandle(), m_buffer.Selection()); return;
    case Command::Cut:
      // The text is removed only once the clipboard has it; otherwise a failed write would lose
      // it.
      if (!clipboard::Write(WindowHandle(), m_buffer.Selection())) return;
      [[fallthrough]];
    case Command::Delete:
      Send({.id = command == Command::Cut ? WkMessage::EditCut : WkMessage::EditClear});
      OnEditing();
      return Type({});
    case Command::Paste: {
      const SecretVector<wchar_t> text = clipboard::Read(WindowHandle());
      if (text.empty()) return;
      OnEditing();
      return Type({text.data(), text.size()});
    }
    case Command::SelectAll: return Select(0, -1);
    case Command::None: return;
  }
}

void EditElement::OnContextMenu(POINT screenPoint) {
  static constexpr Named<Command> kItems[] = {{L"$Edit_Undo", Command::Undo},
                                              {L"", Command::None},
                                              {L"$Edit_Cut", Command::Cut},
                                              {L"$Edit_Copy", Command::Copy},
                                              {L"$Edit_Paste", Command::Paste},
                                              {L"$Edit_Delete", Command::Delete},
                                              {L"", Command::None},
                                              {L"$Edit_SelectAll", Command::SelectAll}};
  if (!Reachable()) return;
  Focus(FocusCause::Code);
  const UniqueResource<HMENU, CloseMenu> menu(CreatePopupMenu());
  for (const auto& [text, command] : kItems) {
    const UINT kind = command == Command::None ? MF_SEPARATOR : CanRun(command) ? MF_STRING : MF_GRAYED;
    AppendMenuW(menu.Get(), kind, static_cast<UINT>(command), ParseText(text)->c_str());
  }
  // TPM_RETURNCMD returns the chosen item's id, which is the Command's value. A dismissed menu
  // returns 0, which is Command::None, and Run refuses that.
  const int chosen = TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screenPoint.x,
                                    screenPoint.y, 0, WindowHandle(), nullptr);
  // The menu runs its own message loop, during which the edit may have been closed.
  if (IsOpen()) Run(static_cast<Command>(chosen));
}

}  // namespace wk
