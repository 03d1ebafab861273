#include "login/popup_list.h"

#include <algorithm>

#include "controls/button.h"
#include "layout/theme.h"
#include "objects/image.h"

namespace wk {
namespace {

constexpr int kMaxVisibleRows = 5;
constexpr int kGapBelowOwner = 2;
constexpr int kGapAfterPicture = 9;
constexpr int kNotePixels = 11;

}  // namespace

class PopupList::View : public ScrollView {
 public:
  explicit View(PopupList& list) : m_list(list) { m_dismissable = true; }

 private:
  void OnClosing() override { m_list.m_view = nullptr; }

  PopupList& m_list;
};

// The picture fills the height inside the padding. The highlighted row has the look of a checked one.
class PopupList::Row : public Frame {
 public:
  Row(PopupList& list, int index, ListEntry entry) : m_list(list), m_index(index), m_entry(std::move(entry)) {}

  State CurrentState() const override { return {.checked = m_list.m_highlighted == m_index}; }
  bool OnMouseDown(POINT, bool) override { return true; }
  void OnMouseMove(POINT) override { m_list.OnPointerOver(m_index); }
  void OnMouseUp(POINT, bool inside) override {
    if (inside) m_list.Finish(m_list.m_actions.choose, m_index);
  }

 private:
  void OnPaint(const Painter& painter) override {
    Frame::OnPaint(painter);
    RECT rest = Inset(LocalRect(), m_look.padding);
    const RECT picture = MakeRect(CornerOf(rest), {Height(rest), Height(rest)});
    painter.DrawRoundedPicture(TextureOf(m_entry.picture), picture, WkDrawMode::Cover, m_look.radius);
    painter.DrawPicture(TextureOf(m_entry.cover), picture, WkDrawMode::Stretch);
    rest.left = picture.right + kGapAfterPicture;

    if (!m_entry.note.empty()) {
      RECT lower = rest;
      lower.top = rest.bottom = (rest.top + rest.bottom) / 2;
      painter.DrawString(m_entry.note, Font::Get({.pixels = kNotePixels}), lower, Align::Start, theme::Color(L"muted"));
    }
    painter.DrawString(m_entry.text, m_look.TextFont(), rest, Align::Start, m_look.color.For(CurrentState()));
  }

  PopupList& m_list;
  int m_index;
  ListEntry m_entry;
};

class PopupList::RemoveMark : public Button {
 public:
  RemoveMark(PopupList& list, int index) : m_list(list), m_index(index) {}

  void Press() override { m_list.Finish(m_list.m_actions.remove, m_index); }
  void OnMouseMove(POINT) override { m_list.OnPointerOver(m_index); }

 private:
  PopupList& m_list;
  int m_index;
};

void PopupList::Open(const std::vector<ListEntry>& entries, int highlighted) {
  Close();
  const auto view = MakeElement<View>(L"PopupList", *this);
  if (!view || entries.empty()) return;

  std::vector<Ref<Row>> rows;
  for (const ListEntry& entry : entries) {
    rows.push_back(MakeElement<Row>(m_rowStyle, *this, static_cast<int>(rows.size()), entry));
    if (!rows.back()) return;
  }

  const RECT owner = m_owner.ScreenRect();
  const SIZE row = rows.front()->GetPlacement().size;
  const int visibleRows = std::min<int>(rows.size(), kMaxVisibleRows);
  const SIZE size{std::max<int>(row.cx, Width(owner)), visibleRows * row.cy + Vertical(view->GetLook().padding)};
  m_highlighted = kNone;
  GetCursorPos(&m_pointer);
  if (!view->OpenPopup(m_owner, WindowKind::Tip,
                       KeepOnScreen(MakeRect({owner.left, owner.bottom + kGapBelowOwner}, size)))) {
    return;
  }
  m_view = view;

  for (int index = 0; index < std::ssize(rows); ++index) {
    rows[index]->Open(view);
    if (!m_actions.remove) continue;
    if (const auto mark = MakeElement<RemoveMark>(L"RemoveMark", *this, index)) mark->Open(rows[index]);
  }
  if (highlighted != kNone) MoveHighlight(highlighted);
}

void PopupList::Close() {
  if (m_view) Ref(m_view)->Shut();
}

void PopupList::Highlight(int index) {
  if (std::exchange(m_highlighted, index) != index && m_view) m_view->Invalidate();
}

bool PopupList::OnKeyDown(UINT key) {
  if (!m_view) return false;
  switch (key) {
    case VK_UP: MoveHighlightByKey(m_highlighted - 1); return true;
    case VK_DOWN: MoveHighlightByKey(m_highlighted + 1); return true;
    case VK_PRIOR: MoveHighlightByKey(m_highlighted - kMaxVisibleRows); return true;
    case VK_NEXT: MoveHighlightByKey(m_highlighted + kMaxVisibleRows); return true;
    case VK_RETURN: ChooseHighlighted(); return true;
    case VK_ESCAPE: {
      const Ref<Element> keepOwner(&m_owner);
      Close();
      if (m_actions.cancel) m_actions.cancel();
      return true;
    }
    case VK_F4: Close(); return true;
    case VK_DELETE:
      if (!m_actions.remove || m_highlighted == kNone) return false;
      Finish(m_actions.remove, m_highlighted);
      return true;
    case VK_TAB:
      // Takes the row along, as in Windows' own boxes, and still moves the focus.
      ChooseHighlighted();
      return false;
    default: return false;
  }
}

// A row that appears or scrolls under a resting pointer must not take the highlight from the keyboard.
void PopupList::OnPointerOver(int index) {
  const POINT before = m_pointer;
  GetCursorPos(&m_pointer);
  if (m_pointer.x != before.x || m_pointer.y != before.y) Highlight(index);
}

void PopupList::MoveHighlight(int index) {
  const std::vector<Element*>& rows = m_view->Children();
  Highlight(std::clamp<int>(index, 0, rows.size() - 1));

  const RECT visible = Inset(m_view->LocalRect(), m_view->GetLook().padding);
  const RECT row = rows[m_highlighted]->Bounds();
  const int rowOffset = row.top - rows.front()->Bounds().top;
  if (row.top < visible.top) m_view->ScrollTo(rowOffset);
  if (row.bottom > visible.bottom) m_view->ScrollTo(rowOffset + Height(row) - Height(visible));
}

// Only the keys take the owner along: the pointer merely shows where a click would go.
void PopupList::MoveHighlightByKey(int index) {
  const int before = m_highlighted;
  MoveHighlight(index);
  if (m_highlighted != before && m_actions.follow) m_actions.follow(m_highlighted);
}

void PopupList::Finish(const Action& action, int index) {
  const Ref<Element> keepOwner(&m_owner);
  Close();
  if (index != kNone) action(index);
}

}  // namespace wk
