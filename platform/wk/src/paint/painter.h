// Draws anti-aliased shapes, pictures and text into a canvas, in an element's own coordinates.
#pragma once

#include <wk/graphics.h>

#include <span>
#include <string_view>

#include "layout/placement.h"
#include "paint/font.h"

namespace wk {

struct PointF {
  float x;
  float y;
};

// Where a picture of this size goes; it may reach beyond `rect`.
RECT FitPicture(SIZE picture, const RECT& rect, WkDrawMode mode);

// A small value that must not outlive its canvas.
class Painter {
 public:
  // `origin` and `clip` are in the canvas's pixels.
  Painter(PixCanvas* canvas, POINT origin, const RECT& clip);

  // A painter whose origin is the corner of `rect`, and that draws nothing outside it.
  Painter Within(const RECT& rect) const;
  Painter ClippedTo(const RECT& rect) const;
  // What can still be drawn.
  RECT Clip() const { return m_clip + (POINT{} - m_origin); }
  // The canvas, set to this painter's origin and clip.
  PixCanvas* Canvas() const;

  void Fill(const RECT& rect, PixColor color) const;
  void FillRounded(const RECT& rect, int radius, PixColor color) const { FillGradient(rect, radius, color, color); }
  void FillGradient(const RECT& rect, int radius, PixColor left, PixColor right) const;
  // The line lies inside the rectangle.
  void StrokeRounded(const RECT& rect, int radius, int width, PixColor color, bool dashed = false) const;
  // With round ends and joins.
  void DrawLines(std::span<const PointF> points, float width, PixColor color) const;
  // Erases what lies outside the rounded corners.
  void CutCorners(const RECT& rect, int radius) const;

  // A tint other than 0 replaces the picture's colours and keeps its shape. The texture may be null.
  void DrawPicture(PixTexture* texture, const RECT& rect, WkDrawMode mode, PixColor tint = 0) const;
  void DrawRoundedPicture(PixTexture* texture, const RECT& rect, WkDrawMode mode, int radius) const;

  // One line, with its top left corner at `at`.
  void DrawString(std::wstring_view text, const Font& font, POINT at, PixColor color) const;
  // One line, centred in the height of `rect` and shortened to its width.
  void DrawString(std::wstring_view text, const Font& font, const RECT& rect, Align align, PixColor color) const;

 private:
  // Calls shade(x, y, pixel) for what is visible of `rect`.
  template <class Shade>
  void ForEachPixel(const RECT& rect, Shade shade) const;

  PixCanvas* m_canvas;
  PixLockedBits m_pixels;
  POINT m_origin;
  RECT m_clip;
};

// A transparent surface off the screen, for what has to be drawn whole before it is blended.
class Layer {
 public:
  // Clears the layer and makes it cover `rect` of some painter's coordinates. Draw with the answer.
  Painter Begin(const RECT& rect);
  void BlendInto(const Painter& painter, BYTE alpha) const;
  UniqueTexture Texture() const { return UniqueTexture(GetTexture(m_canvas.get())); }

 private:
  UniqueCanvas m_canvas;
  RECT m_rect{};
};

}  // namespace wk
