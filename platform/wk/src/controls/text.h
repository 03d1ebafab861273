// Labels, links and rich texts: one control, with links that the pointer and the keyboard can follow.
#pragma once

#include <wk/controls.h>

#include "core/control.h"
#include "text/line_breaker.h"
#include "text/markup.h"

namespace wk {

class TextElement : public Element {
 public:
  TextElement() { m_solid = true; }

  void SetContent(RichString content);

  bool SetAttribute(std::wstring_view name, std::wstring_view value) override;
  HCURSOR CursorAt(POINT point) const override;
  bool OnMouseDown(POINT point, bool doubleClick) override;
  void OnMouseMove(POINT point) override;
  void OnMouseUp(POINT point, bool inside) override;
  void OnHoverChanged(bool hovered) override;
  bool OnKeyDown(UINT key) override;
  void OnFocusChanged(bool focused, FocusCause cause) override;
  // The words of the link that has the focus.
  RECT FocusArea() const override;
  // A text that is cut short shows itself whole, unless the element has a tip of its own.
  std::wstring Tooltip() const override;

 protected:
  // What a text that is set from outside becomes.
  virtual RichString Read(std::wstring_view text) const { return {std::wstring(text)}; }
  // Raises the link's event.
  virtual void OnLink(const TextSpan& link);
  SIZE Measure(int width) override;
  void OnPaint(const Painter& painter) override;

  const RichString& Content() const { return m_content; }
  // As SetContent, but the caller refreshes.
  void AdoptContent(RichString content);

 private:
  // A stretch of one line that lies in one span, or in none.
  struct Piece {
    std::wstring text;
    RECT rect;
    const TextSpan* span;
  };

  // The lines for one font and width.
  struct Flow {
    const Font* font = nullptr;
    int width = 0;
    std::vector<int> boundaries;
    std::vector<Line> lines;
  };

  const Flow& FlowAt(int width) const;
  // How many of the lines fit in the height.
  size_t ShownLines(const Flow& flow) const;
  std::vector<Piece> Pieces() const;
  const TextSpan* LinkAt(POINT point) const;
  std::vector<const TextSpan*> Links() const;
  PixColor ColorOf(const TextSpan* span) const;
  void Follow(const TextSpan& link);

  RichString m_content;
  bool m_wrap = true;
  mutable Flow m_flow;
  const TextSpan* m_hoveredLink = nullptr;
  const TextSpan* m_pressedLink = nullptr;
  const TextSpan* m_focusedLink = nullptr;
};

class Label : public Control<IWkRichText, TextElement> {
 public:
  using Interfaces = Control::Interfaces::With<IWkLinkLabel, IWkTextLabel>;

  STDMETHODIMP GetText(BSTR* text) override { return ReturnText(text, Content().text); }
  STDMETHODIMP SetText(LPCWSTR text) override;
  STDMETHODIMP SetTextColor(PixColor color) override { return Change(m_look.color.normal, color); }
  STDMETHODIMP SetTipText(LPCWSTR text, PixColor color, IWkFont* font, LPCWSTR cursor) override;
  STDMETHODIMP SetLinkStyle(LPCWSTR description, PixColor color, IWkFont* font, LPCWSTR style, LPCWSTR cursor) override;
  STDMETHODIMP MeasureText(int width, SIZE* size) override { return ReturnValue(size, Measure(width)); }
  STDMETHODIMP AddLinkItem(IWkLinkItem* item) override;

 private:
  void Dress(PixColor color, IWkFont* font, LPCWSTR cursor);
};

class RichText : public Label {
 protected:
  RichString Read(std::wstring_view text) const override { return ParseMarkup(text); }
};

class Link : public Label {
 protected:
  RichString Read(std::wstring_view text) const override;
  void OnLink(const TextSpan& link) override;
};

}  // namespace wk
