// Small operations on Windows' points, sizes and rectangles.
#pragma once

#include <windows.h>

namespace wk {

constexpr int Width(const RECT& rect) { return rect.right - rect.left; }
constexpr int Height(const RECT& rect) { return rect.bottom - rect.top; }
constexpr SIZE SizeOf(const RECT& rect) { return {Width(rect), Height(rect)}; }
constexpr POINT CornerOf(const RECT& rect) { return {rect.left, rect.top}; }
constexpr RECT MakeRect(POINT corner, SIZE size) {
  return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

constexpr POINT operator+(POINT a, POINT b) { return {a.x + b.x, a.y + b.y}; }
constexpr POINT operator-(POINT a, POINT b) { return {a.x - b.x, a.y - b.y}; }
constexpr RECT operator+(const RECT& rect, POINT by) { return MakeRect(CornerOf(rect) + by, SizeOf(rect)); }

constexpr RECT Inset(const RECT& rect, const RECT& by) {
  return {rect.left + by.left, rect.top + by.top, rect.right - by.right, rect.bottom - by.bottom};
}
constexpr RECT Inset(const RECT& rect, int by) { return Inset(rect, {by, by, by, by}); }

// How much two opposite insets take together.
constexpr int Horizontal(const RECT& insets) { return insets.left + insets.right; }
constexpr int Vertical(const RECT& insets) { return insets.top + insets.bottom; }

constexpr bool Contains(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

inline RECT Intersection(const RECT& a, const RECT& b) {
  RECT common;
  IntersectRect(&common, &a, &b);
  return common;
}

}  // namespace wk
