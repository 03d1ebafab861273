#include "controls/button.h"

#include "layout/values.h"

namespace wk {

ButtonElement::ButtonElement() {
  m_focusable = true;
  m_solid = true;
  m_indivisible = true;
}

void ButtonElement::Press() { Raise(WkEvent::kClick); }

bool ButtonElement::SetAttribute(std::wstring_view name, std::wstring_view value) {
  if (name == L"text") return Assign(m_text, ParseText(value));
  if (name == L"default") return Assign(m_isDefault, ParseFlag(value));
  if (name == L"cancel") return Assign(m_isCancel, ParseFlag(value));
  return Element::SetAttribute(name, value);
}

void ButtonElement::OnMouseUp(POINT, bool inside) {
  if (inside) Press();
}

bool ButtonElement::OnKeyDown(UINT key) {
  if (key != VK_SPACE && key != VK_RETURN) return false;
  Press();
  return true;
}

bool ButtonElement::OnDialogKey(UINT key) {
  const bool mine = key == VK_RETURN ? m_isDefault : m_isCancel;
  if (mine) Press();
  return mine;
}

SIZE ButtonElement::Measure(int width) {
  if (m_text.empty()) return Element::Measure(width);
  const Font& font = m_look.TextFont();
  return {font.Width(m_text) + Horizontal(m_look.padding), font.Height() + Vertical(m_look.padding)};
}

void ButtonElement::OnPaint(const Painter& painter) {
  Element::OnPaint(painter);
  const Font& font = m_look.TextFont();
  // The padding gives way before the text is shortened.
  RECT room = Inset(LocalRect(), m_look.padding);
  if (!m_text.empty() && font.Width(m_text) > Width(room)) room = Inset(LocalRect(), 2);
  painter.DrawString(m_text, font, room, m_look.align, m_look.color.For(CurrentState()));
}

STDMETHODIMP Button::OnEvent(UINT eventId, IWkElement* sender, IZvData*) {
  if (eventId != WkEvent::kClick || sender == Outer() || !Enabled()) return S_FALSE;
  Press();
  return S_OK;
}

STDMETHODIMP Button::Draw(PixCanvas* canvas, int x, int y) {
  if (!canvas) return E_POINTER;
  const RECT clip = GetCanvasClip(canvas);
  const RECT target = ToCanvasPixels(canvas, LocalRect() + POINT{x, y});
  const POINT windowOrigin = SetWindowOrg(canvas, {});
  const POINT viewportOrigin = SetViewportOrg(canvas, {});
  OnPaint(Painter(canvas, {}, clip).Within(target));
  SetWindowOrg(canvas, windowOrigin);
  SetViewportOrg(canvas, viewportOrigin);
  SetCanvasClip(canvas, clip);
  return S_OK;
}

}  // namespace wk
