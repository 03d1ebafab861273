// A one-line edit that behaves as Windows' own does.
#pragma once

#include <sharekit/timer.h>
#include <wk/controls.h>

#include "core/control.h"
#include "text/edit_buffer.h"

namespace wk {

class EditElement : public Element {
 public:
  EditElement();

  const EditBuffer& Buffer() const { return m_buffer; }
  // Leaves the caret at the end.
  void SetContent(std::wstring_view text);
  // The caret goes to `end`; -1 is the end of the text.
  void Select(int start, int end);
  void SetCue(std::wstring_view cue);

  bool SetAttribute(std::wstring_view name, std::wstring_view value) override;
  HCURSOR CursorAt(POINT point) const override;
  bool OnMouseDown(POINT point, bool doubleClick) override;
  void OnMouseMove(POINT point) override;
  void OnContextMenu(POINT screenPoint) override;
  // Raises WkEvent::kEditKey first.
  bool OnKeyDown(UINT key) override;
  void OnChar(wchar_t character) override;
  void OnFocusChanged(bool focused, FocusCause cause) override;
  bool WantsFocusRing() const override { return false; }

 protected:
  // The user is about to change the text.
  virtual void OnEditing() {}
  // Raises WkEvent::kEditChanged.
  virtual void OnTextChanged(bool byUser);

  void OnClosing() override { m_caretTimer.Stop(); }
  SIZE Measure(int width) override;
  void OnPaint(const Painter& painter) override;

  // Shows dots, and allows no copying, no undo and no moves by word.
  bool m_masked = false;

 private:
  enum class Command { None, Undo, Cut, Copy, Paste, Delete, SelectAll };

  static Command ShortcutFor(UINT key);
  bool CanRun(Command command) const;
  void Run(Command command);
  bool MoveCaret(UINT key);
  int Neighbour(bool forwards) const;
  void Type(std::wstring_view text);

  std::wstring ShownText() const;
  RECT TextRect() const { return Inset(LocalRect(), m_look.padding); }
  int PositionAt(POINT point) const;
  // Scrolls to the caret and starts its blinking afresh.
  void RevealCaret();
  void PlaceInputMethod(int caretX) const;

  EditBuffer m_buffer;
  std::wstring m_cue;
  int m_scroll = 0;
  bool m_selectingWithPointer = false;
  wchar_t m_highSurrogate = 0;
  bool m_caretOn = false;
  ScopedTimer m_caretTimer;
};

class Edit : public Control<IWkEdit, EditElement> {
 public:
  STDMETHODIMP GetText(BSTR* text) override { return ReturnText(text, Buffer().Text()); }
  STDMETHODIMP SetText(LPCWSTR text) override {
    SetContent(AsView(text));
    return S_OK;
  }
};

}  // namespace wk
