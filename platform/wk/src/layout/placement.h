// Where an element wants to be inside its parent.
#pragma once

#include <optional>
#include <string_view>

#include "layout/geometry.h"

namespace wk {

enum class Align { Start, Center, End, Stretch };

struct Anchor {
  Align x = Align::Start;
  Align y = Align::Start;
};

// Reads a list such as "TOPLEFT,BOTTOMRIGHT".
std::optional<Anchor> ParseAnchor(std::wstring_view text);

enum class Stack { None, Row, Column };

struct Placement {
  Anchor anchor;
  RECT margin{};
  POINT position{};
  SIZE size{};  // 0 asks for the size of the content
};

// The rectangle, inside `area`, of an element that is `extent` large where it does not stretch.
RECT Place(const Placement& placement, const RECT& area, SIZE extent);

// How far from the start of `room` something of `length` begins.
constexpr int Offset(Align align, int room, int length) {
  return align == Align::Center ? (room - length) / 2 : align == Align::End ? room - length : 0;
}

}  // namespace wk
