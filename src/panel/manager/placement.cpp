#include "panel/manager/placement.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr LONG kCascade = 24;
constexpr SIZE kDefaultClientSize{300, 640};
constexpr SIZE kNarrowestClamped{300, 480};
constexpr SIZE kSmallestUsable{200, 240};

void ClampAxis(LONG& start, LONG& end, LONG low, LONG high, LONG least) {
  if (start < low) {
    start = low;
    end = std::max(end, low + least);
  }
  if (end > high) {
    end = high;
    start = std::min(start, high - least);
  }
}

void RestartAxis(LONG& start, LONG& end, LONG limit) {
  end = std::min(kCascade + end - start, limit);
  start = kCascade;
}

}  // namespace

OffsetClaim::OffsetClaim(OffsetTable& table, std::optional<POINT> own) : table(table), position(Cascaded(table.last)) {
  // Several clients may start at once.
  const auto free = std::ranges::find_if(table.entries, [](OffsetTable::Entry& each) {
    return InterlockedCompareExchange(&each.inUse, TRUE, FALSE) == FALSE;
  });
  if (free == std::end(table.entries)) return;

  entry = free;
  inherited = entry->position.x != 0 && entry->position.y != 0;
  position = inherited ? entry->position : own.value_or(position);
}

void OffsetClaim::Commit(POINT final) const {
  if (entry) entry->position = final;
  if (!inherited) table.last = final;
}

POINT Cascaded(POINT position) { return {position.x + kCascade, position.y + kCascade}; }

POINT CenterOnScreen(SIZE window, SIZE screen) { return {(screen.cx - window.cx) / 2, (screen.cy - window.cy) / 2}; }

POINT FitLoginWindow(POINT position, SIZE window, SIZE screen) {
  if (position.x > screen.cx - window.cx) return {kCascade, kCascade};
  if (position.y > screen.cy - window.cy) return {position.x, kCascade};
  return position;
}

RECT DefaultClientRect(SIZE screen) {
  const auto [width, height] = kDefaultClientSize;
  const POINT corner{screen.cx * 3 / 4 - width / 2, (screen.cy - height) / 2};
  return {corner.x, corner.y, corner.x + width, corner.y + height};
}

bool IsRectOnScreen(const RECT& rect, SIZE screen) {
  if (rect.right < 0 || rect.bottom < 0 || rect.left > screen.cx || rect.top > screen.cy) return false;
  const LONGLONG width = LONGLONG{rect.right} - rect.left;
  const LONGLONG height = LONGLONG{rect.bottom} - rect.top;
  return width >= kSmallestUsable.cx && width <= screen.cx && height >= kSmallestUsable.cy && height <= screen.cy;
}

RECT ClampRectToWorkArea(RECT rect, const RECT& area) {
  ClampAxis(rect.left, rect.right, area.left, area.right, kNarrowestClamped.cx);
  ClampAxis(rect.top, rect.bottom, area.top, area.bottom, kNarrowestClamped.cy);
  return rect;
}

POINT CascadeClientWindow(const OffsetClaim& claim, std::optional<POINT> saved) {
  if (saved) {
    const POINT last = claim.table.last;
    const bool covered = last.x == saved->x && last.y == saved->y && (last.x != 0 || last.y != 0);
    return covered ? Cascaded(last) : *saved;
  }

  const POINT wanted = claim.position;
  const bool inLine =
      std::any_of(claim.table.entries, claim.entry ? claim.entry : std::end(claim.table.entries),
                  [&](const auto& other) { return other.position.x == wanted.x || other.position.y == wanted.y; });
  return inLine ? Cascaded(wanted) : wanted;
}

RECT FitClientWindow(RECT rect, const RECT& area) {
  const bool tooFarRight = rect.right > area.right;
  if (tooFarRight) RestartAxis(rect.left, rect.right, area.right);
  if (tooFarRight || rect.bottom > area.bottom) RestartAxis(rect.top, rect.bottom, area.bottom);
  return rect;
}
