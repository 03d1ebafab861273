// The text of an edit, with its selection and its undo step. It knows nothing of windows or fonts.
#pragma once

#include <sharekit/secret.h>

#include <string_view>

namespace wk {

// Positions are between UTF-16 units, and never inside a surrogate pair. The memory is wiped, as it may hold a
// password.
class EditBuffer {
 public:
  std::wstring_view Text() const { return {m_now.text.data(), m_now.text.size()}; }
  int Length() const { return static_cast<int>(m_now.text.size()); }
  int Caret() const { return m_now.caret; }
  int SelectionAnchor() const { return m_now.anchor; }
  int SelectionStart() const { return std::min(m_now.anchor, m_now.caret); }
  int SelectionEnd() const { return std::max(m_now.anchor, m_now.caret); }
  bool HasSelection() const { return m_now.anchor != m_now.caret; }
  std::wstring_view Selection() const { return Text().substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

  void SetMaxLength(int length) { m_maxLength = length; }
  // Then the user can put in nothing but the digits 0 to 9.
  void SetDigitsOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }
  // Puts the caret at the end and forgets the undo step.
  void Reset(std::wstring_view text);
  // A negative position, like one beyond the text, is its end.
  void Select(int anchor, int caret);
  // Puts as much of the text's first line as fits in place of the selection. False when that changed nothing, as
  // for a text that is not all digits where only digits are taken.
  bool Replace(std::wstring_view text);

  // As in Windows' own edit there is one step, which covers a run of typing, and undoing it twice redoes it.
  bool CanUndo() const { return m_canUndo; }
  bool Undo();

  int PreviousCharacter(int position) const { return Snap(std::max(0, position - 1)); }
  int NextCharacter(int position) const;
  int PreviousWord(int position) const;
  int NextWord(int position) const;

 private:
  struct Snapshot {
    SecretVector<wchar_t> text;
    int anchor = 0;
    int caret = 0;
  };

  int Snap(int position) const;
  bool IsBlank(int index) const;

  Snapshot m_now;
  Snapshot m_before;
  bool m_canUndo = false;
  bool m_typing = false;
  int m_maxLength = 256;
  bool m_digitsOnly = false;
};

}  // namespace wk
