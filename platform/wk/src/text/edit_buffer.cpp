/*
 * Holds the text and selection as one snapshot, with a second one for undo. Typing, pasting and
 * deleting all go through Replace, which saves the earlier state unless a run of typing is under
 * way; Select, Undo and Reset end such a run.
 */
#include "text/edit_buffer.h"

#include <algorithm>
#include <cwctype>

namespace wk {
namespace {

std::wstring_view Truncate(std::wstring_view text, int length) {
  if (std::ssize(text) <= length) return text;
  text = text.substr(0, std::max(0, length));
  // A cut through a surrogate pair drops its first half too, so the result can be one unit shorter
  // than `length`.
  return !text.empty() && IS_HIGH_SURROGATE(text.back()) ? text.substr(0, text.size() - 1) : text;
}

}  // namespace

void EditBuffer::Reset(std::wstring_view text) {
  const int length = static_cast<int>(text.size());
  m_now = {{text.begin(), text.end()}, length, length};
  m_before = {};
  m_canUndo = m_typing = false;
}

void EditBuffer::Select(int anchor, int caret) {
  const auto place = [this](int position) { return position < 0 || position > Length() ? Length() : Snap(position); };
  m_now.anchor = place(anchor);
  m_now.caret = place(caret);
  m_typing = false;
}

bool EditBuffer::Replace(std::wstring_view text) {
  const int start = SelectionStart();
  const int selected = SelectionEnd() - start;
  text = text.substr(0, text.find_first_of(L"\r\n"));
  if (m_digitsOnly && !std::ranges::all_of(text, [](wchar_t unit) { return unit >= L'0' && unit <= L'9'; })) {
    return false;
  }
  // With a limit of 10 and 3 of 8 units selected there is room for 5. The room can be negative
  // after Reset, which sets no limit; Truncate then leaves nothing.
  text = Truncate(text, m_maxLength - (Length() - selected));
  if (text.empty() && selected == 0) return false;

  // Only the first change of a run is saved. A deletion straight after typing still belongs to the
  // run, and then ends it.
  if (!m_typing) m_before = m_now;
  m_canUndo = true;
  m_typing = !text.empty();
  const auto gap = m_now.text.erase(m_now.text.begin() + start, m_now.text.begin() + start + selected);
  m_now.text.insert(gap, text.begin(), text.end());
  m_now.anchor = m_now.caret = start + static_cast<int>(text.size());
  return true;
}

bool EditBuffer::Undo() {
  if (m_canUndo) std::swap(m_now, m_before);
  m_typing = false;
  return m_canUndo;
}

int EditBuffer::NextCharacter(int position) const {
  position = std::min(position + 1, Length());
  // If the step lands inside a pair, Snap moves back and the answer is the position after the
  // pair.
  return Snap(position) == position ? position : position + 1;
}

int EditBuffer::PreviousWord(int position) const {
  while (position > 0 && IsBlank(position - 1)) --position;
  while (position > 0 && !IsBlank(position - 1)) --position;
  return position;
}

// Skips the word first and then the blanks, so it stops where the next word starts: from 0 in "ab
// cd" it gives 3.
int EditBuffer::NextWord(int position) const {
  while (position < Length() && !IsBlank(position)) ++position;
  while (position < Length() && IsBlank(position)) ++position;
  return position;
}

int EditBuffer::Snap(int position) const {
  const bool insidePair =
      position > 0 && position < Length() && IS_SURROGATE_PAIR(m_now.text[position - 1], m_now.text[position]);
  return position - insidePair;
}

bool EditBuffer::IsBlank(int index) const { return std::iswspace(m_now.text[index]); }

}  // namespace wk
