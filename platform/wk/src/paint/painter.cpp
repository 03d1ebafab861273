/*
 * Draws shapes and text by working out how much of each pixel they cover, and leaves plain fills
 * and pictures to the canvas. The first go through ForEachPixel, which maps a rectangle to canvas
 * pixels, clips it and hands each pixel to a shading function. The others go through Canvas(),
 * which first sets the painter's own origin and clip. Colours are premultiplied before they are
 * blended, so scaling a whole pixel by its coverage is enough for a soft edge. A Layer hands out a
 * painter for its own canvas and is then blended back as one picture.
 */
#include "paint/painter.h"

#include <pixkit/pixel.h>

#include <algorithm>
#include <cmath>

namespace wk {
namespace {

constexpr int kDashPeriod = 7;
constexpr int kDashLength = 4;

// How much of a pixel a shape covers, from the distance of the pixel's centre to its edge (negative inside).
uint32_t Coverage(float distance) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is too slow for every pixel.
  return static_cast<uint32_t>(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255 + 0.5f);
}

void Cover(uint32_t& pixel, uint32_t source, uint32_t coverage) {
  if (coverage != 0) pixel = pix::Over(coverage == 255 ? source : pix::Scale(source, coverage), pixel);
}

// Keeps opposite corners from overlapping: a radius of 50 in a 100 by 20 rectangle becomes 10, and
// a negative one becomes 0.
int LimitRadius(const RECT& rect, int radius) {
  return std::max(0, std::min({radius, Width(rect) / 2, Height(rect) / 2}));
}

// Only pixels in the corner squares need a distance; the rest are 0 or 255. With radius 4, the
// pixel at (1, 0) lies 2.5 and 3.5 from the corner's centre, so 4.30 away, and gets a coverage of
// 51. The radius must have gone through LimitRadius.
uint32_t RoundedCoverage(const RECT& rect, int radius, int x, int y) {
  if (!Contains(rect, {x, y})) return 0;
  const int intoCornerX = std::max(rect.left + radius - x, x + 1 - (rect.right - radius));
  const int intoCornerY = std::max(rect.top + radius - y, y + 1 - (rect.bottom - radius));
  if (intoCornerX <= 0 || intoCornerY <= 0) return 255;
  const float dx = intoCornerX - 0.5f;
  const float dy = intoCornerY - 0.5f;
  return Coverage(std::sqrt(dx * dx + dy * dy) - radius);
}

float DistanceToSegment(PointF point, PointF from, PointF to) {
  const PointF line{to.x - from.x, to.y - from.y};
  const PointF offset{point.x - from.x, point.y - from.y};
  // The lower bound avoids a division by zero when both ends are the same point, which then draws
  // as a dot.
  const float squaredLength = std::max(line.x * line.x + line.y * line.y, 1e-6f);
  const float along = std::clamp((offset.x * line.x + offset.y * line.y) / squaredLength, 0.0f, 1.0f);
  return std::hypot(offset.x - along * line.x, offset.y - along * line.y);
}

RECT BoundsOf(std::span<const PointF> points, float reach) {
  RECT bounds{};
  for (const auto [x, y] : points) {
    const RECT around = Inset(MakeRect({std::lround(x), std::lround(y)}, {}), -static_cast<int>(reach) - 2);
    // UnionRect ignores an empty rectangle, so the initial one does not pull the bounds towards
    // the origin.
    UnionRect(&bounds, &bounds, &around);
  }
  return bounds;
}

}  // namespace

RECT FitPicture(SIZE picture, const RECT& rect, WkDrawMode mode) {
  if (mode == WkDrawMode::Stretch) return rect;
  SIZE size = picture;
  if (mode != WkDrawMode::Center) {
    const SIZE fullWidth{Width(rect), MulDiv(picture.cy, Width(rect), picture.cx)};
    const SIZE fullHeight{MulDiv(picture.cx, Height(rect), picture.cy), Height(rect)};
    // A 200 by 100 picture in a 100 by 100 rectangle gives 100 by 50 at full width and 200 by 100
    // at full height. Fit takes the first, which stays inside; the remaining mode takes the
    // second, which covers everything.
    size = (fullWidth.cy <= Height(rect)) == (mode == WkDrawMode::Fit) ? fullWidth : fullHeight;
  }
  return MakeRect(CornerOf(rect) + POINT{(Width(rect) - size.cx) / 2, (Height(rect) - size.cy) / 2}, size);
}

// The clip is cut to the texture's size because ForEachPixel writes to memory with no other bounds
// check. It reads m_pixels, so m_pixels must stay declared before m_clip.
Painter::Painter(PixCanvas* canvas, POINT origin, const RECT& clip)
    : m_canvas(canvas),
      m_pixels(TextureLock(UniqueTexture(GetTexture(canvas)).get())),
      m_origin(origin),
      m_clip(Intersection(clip, {0, 0, m_pixels.width, m_pixels.height})) {}

Painter Painter::Within(const RECT& rect) const {
  Painter inner = ClippedTo(rect);
  inner.m_origin = m_origin + CornerOf(rect);
  return inner;
}

Painter Painter::ClippedTo(const RECT& rect) const {
  Painter inner = *this;
  inner.m_clip = Intersection(m_clip, rect + m_origin);
  return inner;
}

// Painters share a canvas and each leaves its own settings on it, so ask again for every drawing
// call instead of keeping the pointer.
PixCanvas* Painter::Canvas() const {
  SetWindowOrg(m_canvas, {});
  SetViewportOrg(m_canvas, m_origin);
  SetCanvasClip(m_canvas, m_clip);
  SetCanvasFilter(m_canvas, kPixFilterSmooth);
  return m_canvas;
}

template <class Shade>
void Painter::ForEachPixel(const RECT& rect, Shade shade) const {
  // The loop runs in canvas pixels, and shade gets the painter's own coordinates back.
  const RECT area = Intersection(rect + m_origin, m_clip);
  for (int y = area.top; y < area.bottom; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(m_pixels.bits + y * m_pixels.pitch);
    for (int x = area.left; x < area.right; ++x) shade(x - m_origin.x, y - m_origin.y, row[x]);
  }
}

void Painter::Fill(const RECT& rect, PixColor color) const { FillSolidRect(Canvas(), rect, color); }

void Painter::FillGradient(const RECT& rect, int radius, PixColor left, PixColor right) const {
  // The test for an empty rectangle also protects the division by the width below.
  if (IsRectEmpty(&rect) || (left | right) >> 24 == 0) return;
  radius = LimitRadius(rect, radius);
  const uint32_t from = pix::Premultiply(left);
  const uint32_t to = pix::Premultiply(right);
  // In 16.16 fixed point. At a width of 100 the step is 167772, so the weight goes from 0 in the
  // first column to 253 in the last. It stays below 256 and the product fits an int.
  const int step = (256 << 16) / Width(rect);
  const auto shade = [&](int x, int y, uint32_t& pixel) {
    Cover(pixel, pix::Mix(from, to, (x - rect.left) * step >> 16), RoundedCoverage(rect, radius, x, y));
  };
  if (left != right) return ForEachPixel(rect, shade);

  // With one colour only the rows with corners need shading. The three parts must not overlap, or
  // a translucent colour would be blended twice.
  ForEachPixel({rect.left, rect.top, rect.right, rect.top + radius}, shade);
  Fill(Inset(rect, {0, radius, 0, radius}), left);
  ForEachPixel({rect.left, rect.bottom - radius, rect.right, rect.bottom}, shade);
}

void Painter::StrokeRounded(const RECT& rect, int radius, int width, PixColor color, bool dashed) const {
  if (color >> 24 == 0 || width <= 0) return;
  radius = LimitRadius(rect, radius);
  const RECT hole = Inset(rect, width);
  // Taking the width off the radius gives both arcs the same centre, so the line is equally thick
  // round the corner.
  const int holeRadius = std::max(0, radius - width);
  const uint32_t source = pix::Premultiply(color);
  const auto shade = [&](int x, int y, uint32_t& pixel) {
    const int fromSide = std::min(x - rect.left, rect.right - 1 - x);
    const int fromTop = std::min(y - rect.top, rect.bottom - 1 - y);
    // The larger distance is the one that runs along a side, so dashes are counted from the nearer
    // corner: 0 to 3 are drawn, 4 to 6 are left out, and 7 starts the next dash.
    if (dashed && std::max(fromSide, fromTop) % kDashPeriod >= kDashLength) return;
    const uint32_t outer = RoundedCoverage(rect, radius, x, y);
    // The line is the outer shape less the hole. The minimum keeps the unsigned difference from
    // wrapping where the hole's coverage is the larger.
    Cover(pixel, source, outer - std::min(outer, RoundedCoverage(hole, holeRadius, x, y)));
  };

  // The middle lies wholly in the hole and is skipped. For 100 by 40 with radius 8 and width 2
  // that saves 84 by 24 pixels.
  const RECT middle = Inset(rect, std::max(radius, width));
  if (IsRectEmpty(&middle)) return ForEachPixel(rect, shade);
  ForEachPixel({rect.left, rect.top, rect.right, middle.top}, shade);
  ForEachPixel({rect.left, middle.top, middle.left, middle.bottom}, shade);
  ForEachPixel({middle.right, middle.top, rect.right, middle.bottom}, shade);
  ForEachPixel({rect.left, middle.bottom, rect.right, rect.bottom}, shade);
}

void Painter::DrawLines(std::span<const PointF> points, float width, PixColor color) const {
  const uint32_t source = pix::Premultiply(color);
  ForEachPixel(BoundsOf(points, width), [&](int x, int y, uint32_t& pixel) {
    // Each pixel is blended once, by its nearest segment, so joins of a translucent line do not
    // get darker. With fewer than two points this stays infinite and nothing is drawn.
    float nearest = INFINITY;
    for (size_t i = 1; i < points.size(); ++i) {
      nearest = std::min(nearest, DistanceToSegment({x + 0.5f, y + 0.5f}, points[i - 1], points[i]));
    }
    Cover(pixel, source, Coverage(nearest - width / 2));
  });
}

// Scales the pixels already there, alpha included, so it must come after the drawing and belongs
// on a layer: on a shared canvas it would erase the background too.
void Painter::CutCorners(const RECT& rect, int radius) const {
  radius = LimitRadius(rect, radius);
  const auto shade = [&](int x, int y, uint32_t& pixel) {
    pixel = pix::Scale(pixel, RoundedCoverage(rect, radius, x, y));
  };
  ForEachPixel({rect.left, rect.top, rect.right, rect.top + radius}, shade);
  ForEachPixel({rect.left, rect.bottom - radius, rect.right, rect.bottom}, shade);
}

void Painter::DrawPicture(PixTexture* texture, const RECT& rect, WkDrawMode mode, PixColor tint) const {
  const Painter clipped = ClippedTo(rect);
  if (!texture || IsRectEmpty(&clipped.m_clip)) return;
  const RECT target = FitPicture(GetTextureSize(texture), rect, mode);
  if (tint == 0) return DrawTexture(clipped.Canvas(), target, texture);

  Layer layer;
  // The layer takes the same coordinates as this painter, so `target` holds for both.
  const Painter shape = layer.Begin(Intersection(clipped.Clip(), target));
  DrawTexture(shape.Canvas(), target, texture);
  const uint32_t source = pix::Premultiply(tint);
  // Only the picture's alpha is kept, as the strength of the tint.
  shape.ForEachPixel(target, [&](int, int, uint32_t& pixel) { pixel = pix::Scale(source, pixel >> 24); });
  layer.BlendInto(clipped, 255);
}

void Painter::DrawRoundedPicture(PixTexture* texture, const RECT& rect, WkDrawMode mode, int radius) const {
  Layer layer;
  const Painter whole = layer.Begin(Intersection(Clip(), rect));
  whole.DrawPicture(texture, rect, mode);
  whole.CutCorners(rect, radius);
  layer.BlendInto(*this, 255);
}

void Painter::DrawString(std::wstring_view text, const Font& font, POINT at, PixColor color) const {
  const RECT clip = Clip();
  if (text.empty() || at.y >= clip.bottom || at.y + font.Height() <= clip.top) return;
  const TextMask& mask = font.Mask(text);
  // The mask starts kOverhang pixels left of the text's origin.
  const RECT rect = MakeRect({at.x - TextMask::kOverhang, at.y}, mask.size);
  const uint32_t source = pix::Premultiply(color);
  ForEachPixel(rect, [&](int x, int y, uint32_t& pixel) {
    Cover(pixel, source, mask.coverage[(y - rect.top) * mask.size.cx + x - rect.left]);
  });
}

void Painter::DrawString(std::wstring_view text, const Font& font, const RECT& rect, Align align,
                         PixColor color) const {
  if (text.empty()) return;
  const std::wstring shown = font.Shorten(text, Width(rect));
  const POINT offset{Offset(align, Width(rect), font.Width(shown)), Offset(Align::Center, Height(rect), font.Height())};
  DrawString(shown, font, CornerOf(rect) + offset, color);
}

Painter Layer::Begin(const RECT& rect) {
  m_rect = rect;
  const SIZE have = GetTextureSize(Texture().get());
  // The canvas only grows. A call to Begin may replace it, so painters from earlier calls must not
  // be used any more.
  const bool reuse = have.cx >= Width(rect) && have.cy >= Height(rect);
  if (!reuse) m_canvas.reset(CreateCanvas(Width(rect), Height(rect)));
  // The negative origin puts the corner of `rect` on the layer's first pixel: for a corner at (30,
  // 40) it is (-30, -40).
  const Painter painter(m_canvas.get(), POINT{} - CornerOf(rect), MakeRect({}, SizeOf(rect)));
  if (reuse) ClearCanvas(painter.Canvas());
  return painter;
}

void Layer::BlendInto(const Painter& painter, BYTE alpha) const {
  // A reused texture can be larger than m_rect, so it is drawn unscaled rather than squeezed into
  // it.
  DrawTexture(painter.Canvas(), m_rect, Texture().get(), kPixDrawUnscaled, alpha);
}

}  // namespace wk
