/*
 * Breaks a rich string into lines, cuts the lines into pieces where spans begin and end, and both
 * paints and hit-tests those pieces, so a link is found where it is drawn. FlowAt caches the lines
 * for the latest font and width, and measuring, tooltips and pieces build on it. The hovered,
 * pressed and focused links are raw pointers into m_content.spans, so content must change through
 * AdoptContent, which resets them along with the cache. Pointer and keyboard both end in Follow,
 * which reports the link through OnLink.
 */
#include "controls/text.h"

#include <algorithm>
#include <climits>

#include "layout/theme.h"
#include "layout/values.h"
#include "objects/settings.h"

namespace wk {
namespace {

constexpr int kLineGap = 2;

bool IsLink(const TextSpan& span) { return span.kind != TextSpan::Kind::Styled && span.begin < span.end; }

// The gap lies between lines, not after the last: three lines of a font 14 high take 3 * 16 - 2 =
// 46. No lines count as one, so an empty text keeps its height.
int HeightOfLines(const Font& font, size_t count) {
  return static_cast<int>(std::max<size_t>(count, 1)) * (font.Height() + kLineGap) - kLineGap;
}

}  // namespace

void TextElement::SetContent(RichString content) {
  // Equal content returns early and so keeps the focused link, which AdoptContent would move back
  // to the first.
  if (content == m_content) return;
  AdoptContent(std::move(content));
  Refresh();
}

void TextElement::AdoptContent(RichString content) {
  m_content = std::move(content);
  m_flow = {};
  m_hoveredLink = m_pressedLink = nullptr;
  const std::vector<const TextSpan*> links = Links();
  m_focusable = !links.empty();
  m_focusedLink = links.empty() ? nullptr : links.front();
}

bool TextElement::SetAttribute(std::wstring_view name, std::wstring_view value) {
  if (name == L"wrap") return Assign(m_wrap, ParseFlag(value));
  if (name != L"text") return Element::SetAttribute(name, value);
  AdoptContent(Read(*ParseText(value)));
  return true;
}

const TextElement::Flow& TextElement::FlowAt(int width) const {
  const Font* font = &m_look.TextFont();
  // Without wrapping, the width is the same whatever the caller passes, so one cached flow serves
  // every width.
  width = m_wrap ? width - Horizontal(m_look.padding) : INT_MAX;
  if (m_flow.font == font && m_flow.width == width) return m_flow;
  // The boundaries depend on the text and the font alone, so a change of width only breaks the
  // lines again. A later call with another font or width overwrites the flow that this one
  // returned.
  if (m_flow.font != font) m_flow.boundaries = font->Boundaries(m_content.text);
  m_flow.font = font;
  m_flow.width = width;
  m_flow.lines = BreakLines(m_content.text, m_flow.boundaries, width);
  return m_flow;
}

SIZE TextElement::Measure(int width) {
  const Flow& flow = FlowAt(width);
  int widest = 0;
  for (const auto [begin, end] : flow.lines) widest = std::max(widest, flow.boundaries[end] - flow.boundaries[begin]);
  widest += Horizontal(m_look.padding);
  // An unwrapped text asks for no more than the width on offer; Pieces shortens what does not fit.
  return {m_wrap ? widest : std::min(widest, width),
          HeightOfLines(*flow.font, flow.lines.size()) + Vertical(m_look.padding)};
}

size_t TextElement::ShownLines(const Flow& flow) const {
  // One gap is added because the last line has none: a height of 46 with a font of 14 gives 48 /
  // 16 = 3 lines. At least one line is counted, however low the control is.
  const size_t fitting = std::max(1, (Height(Bounds()) + kLineGap) / (flow.font->Height() + kLineGap));
  return std::min(flow.lines.size(), fitting);
}

std::wstring TextElement::Tooltip() const {
  if (std::wstring own = Element::Tooltip(); !own.empty()) return own;
  const Flow& flow = FlowAt(Width(Bounds()));
  const int room = Width(Bounds()) - Horizontal(m_look.padding);
  const bool cut = ShownLines(flow) < flow.lines.size() || std::ranges::any_of(flow.lines, [&](const Line& line) {
                     return flow.boundaries[line.end] - flow.boundaries[line.begin] > room;
                   });
  return cut ? m_content.text : std::wstring();
}

std::vector<TextElement::Piece> TextElement::Pieces() const {
  const RECT room = Inset(LocalRect(), m_look.padding);
  const Flow& flow = FlowAt(Width(Bounds()));
  const Font& font = *flow.font;
  // Lines that would be cut off are left out, and an ellipsis says so.
  const size_t shown = ShownLines(flow);
  const int textHeight = HeightOfLines(font, shown);
  // ShownLines counts against the full height, padding included, so the lines can be taller than
  // the padded room. They are then centred on the full height, and valign is ignored.
  int y = textHeight > Height(room) ? Offset(Align::Center, Height(Bounds()), textHeight)
                                    : room.top + Offset(m_look.valign, Height(room), textHeight);

  std::vector<Piece> pieces;
  for (size_t line = 0; line < shown; ++line, y += font.Height() + kLineGap) {
    const auto [lineBegin, lineEnd] = flow.lines[line];
    const int lineWidth = std::min(flow.boundaries[lineEnd] - flow.boundaries[lineBegin], Width(room));
    // Boundaries run through the whole text, not from the start of each line. For a line whose
    // first boundary is 200 in a room starting at 4, left is -196, which puts its first character
    // at 4.
    const int left = room.left + Offset(m_look.align, Width(room), lineWidth) - flow.boundaries[lineBegin];
    for (size_t begin = lineBegin, end; begin < lineEnd; begin = end) {
      // Finds the first span that ends after this point, which needs the spans in order. In a line
      // of 10 characters with a span from 3 to 6, the pieces are 0 to 3, 3 to 6 and 6 to 10.
      const auto next = std::ranges::find_if(m_content.spans, [&](const TextSpan& span) { return span.end > begin; });
      const bool inSpan = next != m_content.spans.end() && next->begin <= begin;
      end = next == m_content.spans.end() ? lineEnd : std::min(lineEnd, inSpan ? next->end : next->begin);
      pieces.push_back({m_content.text.substr(begin, end - begin),
                        {left + flow.boundaries[begin], y, left + flow.boundaries[end], y + font.Height()},
                        inSpan ? &*next : nullptr});
    }
  }
  if (shown < flow.lines.size() && !pieces.empty()) {
    pieces.back().text += L"\u2026";
    // Pushing the edge past the room makes the loop below shorten this piece too, even if its
    // words ended well inside, so the added ellipsis is held to the width.
    pieces.back().rect.right = room.right + 1;
  }
  for (Piece& piece : pieces) {
    if (piece.rect.right > room.right) piece.text = font.Shorten(piece.text, room.right - piece.rect.left);
  }
  return pieces;
}

PixColor TextElement::ColorOf(const TextSpan* span) const {
  State state = CurrentState();
  const auto style = span ? theme::FindStyle(span->style) : std::nullopt;
  if (!style) return m_look.color.For(state);
  Look look;
  for (const auto& [name, value] : *style) look.SetAttribute(name, value);
  // The control's own hover state would light up all its links; only the one under the pointer
  // counts as hovered.
  state.hovered = span == m_hoveredLink;
  return look.color.For(state);
}

void TextElement::OnPaint(const Painter& painter) {
  Element::OnPaint(painter);
  const Font& font = m_look.TextFont();
  const bool marksFocus = Focused() && HostWindow()->GetKeyboard().RingShown();
  for (const auto& [text, rect, span] : Pieces()) {
    const PixColor color = ColorOf(span);
    painter.DrawString(text, font, CornerOf(rect), color);
    if (span && (span == m_hoveredLink || (marksFocus && span == m_focusedLink))) {
      painter.Fill(MakeRect({rect.left, rect.top + font.Ascent() + 1}, {font.Width(text), 1}), color);
    }
  }
}

std::vector<const TextSpan*> TextElement::Links() const {
  std::vector<const TextSpan*> links;
  for (const TextSpan& span : m_content.spans) {
    if (IsLink(span)) links.push_back(&span);
  }
  return links;
}

const TextSpan* TextElement::LinkAt(POINT point) const {
  if (m_content.spans.empty()) return nullptr;
  for (const Piece& piece : Pieces()) {
    // The area is widened by the line gap, so a link broken over two lines has no dead strip
    // between them.
    if (piece.span && IsLink(*piece.span) && Contains(Inset(piece.rect, -kLineGap), point)) return piece.span;
  }
  return nullptr;
}

HCURSOR TextElement::CursorAt(POINT point) const {
  return LinkAt(point) ? LoadCursorW(nullptr, IDC_HAND) : Element::CursorAt(point);
}

bool TextElement::OnMouseDown(POINT point, bool) { return (m_pressedLink = LinkAt(point)) != nullptr; }

void TextElement::OnMouseMove(POINT point) {
  const TextSpan* link = LinkAt(point);
  if (std::exchange(m_hoveredLink, link) != link) Invalidate();
}

void TextElement::OnMouseUp(POINT point, bool inside) {
  const TextSpan* pressed = std::exchange(m_pressedLink, nullptr);
  // A click counts only if it is released on the link where it was pressed. If the text was
  // replaced in between, AdoptContent has cleared the pressed link and nothing is followed.
  if (inside && pressed && pressed == LinkAt(point)) Follow(*pressed);
}

void TextElement::OnHoverChanged(bool hovered) {
  if (!hovered && std::exchange(m_hoveredLink, nullptr)) Invalidate();
  Element::OnHoverChanged(hovered);
}

void TextElement::OnFocusChanged(bool focused, FocusCause cause) {
  const std::vector<const TextSpan*> links = Links();
  if (focused && cause == FocusCause::Keyboard && !links.empty()) {
    // Shift+Tab comes in from behind, so it starts at the last link.
    m_focusedLink = IsKeyDown(VK_SHIFT) ? links.back() : links.front();
  }
  Invalidate();
}

RECT TextElement::FocusArea() const {
  RECT words{};
  for (const Piece& piece : Pieces()) {
    if (piece.span && piece.span == m_focusedLink) UnionRect(&words, &words, &piece.rect);
  }
  return IsRectEmpty(&words) ? Element::FocusArea() : words;
}

bool TextElement::OnKeyDown(UINT key) {
  if (!m_focusedLink || !Focused()) return false;
  if (key == VK_RETURN || key == VK_SPACE) {
    Follow(*m_focusedLink);
    return true;
  }
  if (key != VK_TAB) return false;
  std::vector<const TextSpan*> links = Links();
  if (IsKeyDown(VK_SHIFT)) std::ranges::reverse(links);
  // At the last link in the direction of travel the key is left unhandled, so Tab is not held
  // inside the text. This check also ensures that the step below finds a next link.
  if (m_focusedLink == links.back()) return false;
  m_focusedLink = *++std::ranges::find(links, m_focusedLink);
  HostWindow()->GetKeyboard().ShowRing(true);
  Invalidate();
  return true;
}

void TextElement::Follow(const TextSpan& link) {
  m_focusedLink = &link;
  // A listener may give the control another text.
  OnLink(TextSpan(link));
}

void TextElement::OnLink(const TextSpan& link) {
  const bool isItem = link.kind == TextSpan::Kind::LinkItem;
  Raise(isItem ? WkEvent::kLinkItemClick : WkEvent::kLinkClick,
        DataBag::Create()
            .Set(isItem ? WkKey::kId : WkKey::kLabel, link.label)
            .Set(WkKey::kText, m_content.text.substr(link.begin, link.end - link.begin)));
}

STDMETHODIMP Label::SetText(LPCWSTR text) {
  SetContent(Read(AsView(text)));
  return S_OK;
}

STDMETHODIMP Label::SetTipText(LPCWSTR text, PixColor color, IWkFont* font, LPCWSTR cursor) {
  // The text is taken literally, without Read, so markup in it is not parsed. Dress does the
  // refresh, after the look has changed as well.
  AdoptContent({std::wstring(AsView(text))});
  Dress(color, font, cursor);
  return S_OK;
}

STDMETHODIMP Label::SetLinkStyle(LPCWSTR description, PixColor color, IWkFont* font, LPCWSTR style, LPCWSTR cursor) {
  if (AsView(description) != Content().text) m_tooltip = AsView(description);
  ApplyStyle(AsView(style));
  Dress(color, font, cursor);
  return S_OK;
}

void Label::Dress(PixColor color, IWkFont* font, LPCWSTR cursor) {
  m_look.color.normal = color;
  // A null font, or one that is not a FontObject, leaves the current font in place.
  if (const auto* ours = dynamic_cast<const FontObject*>(font)) ours->ApplyTo(m_look.font);
  if (cursor) SetAttribute(L"cursor", cursor);
  Refresh();
}

STDMETHODIMP Label::AddLinkItem(IWkLinkItem* item) {
  const auto* ours = dynamic_cast<const LinkItem*>(item);
  // The span must end within the text, because Pieces and OnLink cut substrings by its positions.
  if (!ours || ours->Span().end > Content().text.size()) return E_INVALIDARG;
  RichString content = Content();
  // Keeps the spans sorted by their beginning, as Pieces needs. The insertion is made in a copy,
  // since growing the live vector could leave the link pointers dangling.
  content.spans.insert(std::ranges::upper_bound(content.spans, ours->Span().begin, {}, &TextSpan::begin), ours->Span());
  SetContent(std::move(content));
  return S_OK;
}

// The whole text is one span. For an empty text that span is empty too, so IsLink rejects it and
// the control takes no focus.
RichString Link::Read(std::wstring_view text) const { return {std::wstring(text), {{.end = text.size()}}}; }

void Link::OnLink(const TextSpan& link) {
  // Three events follow, and a listener to an early one may release the control, so it is kept
  // alive until the last.
  const Ref<Element> keep(this);
  Label::OnLink({.begin = link.begin, .end = link.end, .label = Name()});
  Raise(WkEvent::kLabelClick);
  Raise(WkEvent::kClick);
}

}  // namespace wk
