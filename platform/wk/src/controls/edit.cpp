// What an edit shows, and how the pointer works in it.

#include "controls/edit.h"

#include <imm.h>

#include <algorithm>

#include "layout/theme.h"
#include "layout/values.h"

namespace wk {
namespace {

constexpr wchar_t kMaskCharacter = L'\u25CF';
constexpr int kCaretWidth = 1;

}  // namespace

EditElement::EditElement() {
  m_focusable = true;
  m_solid = true;
}

void EditElement::SetContent(std::wstring_view text) {
  const bool changed = text != m_buffer.Text();
  if (changed) m_buffer.Reset(text);
  m_scroll = 0;
  Select(-1, -1);
  if (changed) OnTextChanged(/*byUser=*/false);
}

void EditElement::Select(int start, int end) {
  m_buffer.Select(start, end);
  RevealCaret();
}

void EditElement::SetCue(std::wstring_view cue) {
  m_cue = cue;
  Invalidate();
}

bool EditElement::SetAttribute(std::wstring_view name, std::wstring_view value) {
  if (name == L"cue") return Assign(m_cue, ParseText(value));
  if (name == L"text") {
    m_buffer.Reset(*ParseText(value));
    return true;
  }
  if (name == L"digits") {
    const std::optional<bool> digits = ParseFlag(value);
    if (digits) m_buffer.SetDigitsOnly(*digits);
    return digits.has_value();
  }
  if (name == L"maxLength") {
    const std::optional<int> length = ParseInt(value);
    if (length) m_buffer.SetMaxLength(*length);
    return length.has_value();
  }
  return Element::SetAttribute(name, value);
}

void EditElement::OnTextChanged(bool) { Raise(WkEvent::kEditChanged); }

HCURSOR EditElement::CursorAt(POINT) const { return LoadCursorW(nullptr, IDC_IBEAM); }

bool EditElement::OnMouseDown(POINT point, bool doubleClick) {
  const int position = PositionAt(point);
  m_selectingWithPointer = !doubleClick;
  if (!doubleClick) {
    Select(IsKeyDown(VK_SHIFT) ? m_buffer.SelectionAnchor() : position, position);
  } else if (m_masked) {
    Select(0, -1);
  } else {
    const int wordEnd = m_buffer.NextWord(position);
    Select(m_buffer.PreviousWord(wordEnd), wordEnd);
  }
  return true;
}

void EditElement::OnMouseMove(POINT point) {
  if (Pressed() && m_selectingWithPointer) Select(m_buffer.SelectionAnchor(), PositionAt(point));
}

void EditElement::OnFocusChanged(bool focused, FocusCause cause) {
  if (focused && cause == FocusCause::Keyboard) m_buffer.Select(0, -1);
  RevealCaret();
}

SIZE EditElement::Measure(int width) { return {width, m_look.TextFont().Height() + Vertical(m_look.padding)}; }

std::wstring EditElement::ShownText() const {
  return m_masked ? std::wstring(m_buffer.Length(), kMaskCharacter) : std::wstring(m_buffer.Text());
}

int EditElement::PositionAt(POINT point) const {
  const std::vector<int> boundaries = m_look.TextFont().Boundaries(ShownText());
  const int x = point.x - TextRect().left + m_scroll;
  return std::ranges::min_element(boundaries, {}, [x](int each) { return std::abs(each - x); }) - boundaries.begin();
}

void EditElement::RevealCaret() {
  const std::vector<int> boundaries = m_look.TextFont().Boundaries(ShownText());
  const int caretX = boundaries[m_buffer.Caret()];
  const int room = Width(TextRect()) - kCaretWidth;
  m_scroll = std::min(std::max(m_scroll, caretX - room), caretX);
  m_scroll = room > 0 ? std::clamp(m_scroll, 0, std::max(0, boundaries.back() - room)) : 0;
  Invalidate();

  m_caretOn = Focused();
  m_caretTimer.Stop();
  if (!m_caretOn) return;
  PlaceInputMethod(TextRect().left + caretX - m_scroll);
  if (const UINT blink = GetCaretBlinkTime(); blink != 0 && blink != INFINITE) {
    m_caretTimer.SetInterval(ZvClock::duration(blink), [this] {
      m_caretOn = !m_caretOn;
      Invalidate();
    });
  }
}

void EditElement::PlaceInputMethod(int caretX) const {
  const HWND window = WindowHandle();
  const HIMC context = ImmGetContext(window);
  if (!context) return;
  const int top = Offset(Align::Center, Height(Bounds()), m_look.TextFont().Height());
  COMPOSITIONFORM form{.dwStyle = CFS_POINT, .ptCurrentPos = CornerOf(WindowRect()) + POINT{caretX, top}};
  ImmSetCompositionWindow(context, &form);
  ImmReleaseContext(window, context);
}

void EditElement::OnPaint(const Painter& painter) {
  Element::OnPaint(painter);
  const Font& font = m_look.TextFont();
  const RECT room = TextRect();
  const std::wstring text = ShownText();
  if (text.empty()) painter.DrawString(m_cue, font, room, Align::Start, theme::Color(L"faint"));

  const std::vector<int> boundaries = font.Boundaries(text);
  const POINT origin{room.left - m_scroll, room.top + Offset(Align::Center, Height(room), font.Height())};
  const auto stretch = [&](int start, int end) {
    return RECT{boundaries[start], -1, boundaries[end], font.Height() + 1} + origin;
  };
  const Painter inside = painter.ClippedTo({room.left, 0, room.right, Height(Bounds())});
  const PixColor color = m_look.color.For(CurrentState());
  inside.DrawString(text, font, origin, color);
  if (!Focused()) return;

  if (m_buffer.HasSelection()) {
    const RECT selection = stretch(m_buffer.SelectionStart(), m_buffer.SelectionEnd());
    inside.Fill(selection, theme::Color(L"accent"));
    inside.ClippedTo(selection).DrawString(text, font, origin, theme::Color(L"field"));
  }
  if (m_caretOn) inside.Fill(Inset(stretch(m_buffer.Caret(), m_buffer.Caret()), {0, 0, -kCaretWidth, 0}), color);
}

}  // namespace wk
