#include "layout/placement.h"

#include <algorithm>

#include "layout/values.h"

namespace wk {
namespace {

constexpr Named<Anchor> kAnchors[] = {
    {L"TOPLEFT", {Align::Start, Align::Start}},  {L"TOPCENTER", {Align::Center, Align::Start}},
    {L"TOPRIGHT", {Align::End, Align::Start}},   {L"LEFTCENTER", {Align::Start, Align::Center}},
    {L"CENTER", {Align::Center, Align::Center}}, {L"RIGHTCENTER", {Align::End, Align::Center}},
    {L"BOTTOMLEFT", {Align::Start, Align::End}}, {L"BOTTOMCENTER", {Align::Center, Align::End}},
    {L"BOTTOMRIGHT", {Align::End, Align::End}},  {L"FILL", {Align::Stretch, Align::Stretch}},
};

Align Combine(Align a, Align b) { return a == b ? a : Align::Stretch; }

}  // namespace

std::optional<Anchor> ParseAnchor(std::wstring_view text) {
  std::optional<Anchor> combined;
  for (const std::wstring& word : SplitList(text)) {
    const std::optional<Anchor> anchor = ParseName(word, kAnchors);
    if (!anchor) return std::nullopt;
    combined = combined ? Anchor{Combine(combined->x, anchor->x), Combine(combined->y, anchor->y)} : anchor;
  }
  return combined;
}

RECT Place(const Placement& placement, const RECT& area, SIZE extent) {
  const RECT room = Inset(area, placement.margin);
  const auto [x, y] = placement.anchor;
  if (x == Align::Stretch) extent.cx = std::max(0, Width(room));
  if (y == Align::Stretch) extent.cy = std::max(0, Height(room));
  const POINT offset{Offset(x, Width(room), extent.cx), Offset(y, Height(room), extent.cy)};
  return MakeRect(CornerOf(room) + offset + placement.position, extent);
}

}  // namespace wk
