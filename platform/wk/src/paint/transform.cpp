#include "paint/transform.h"

#include <pixkit/pixel.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wk {
namespace {

// In card widths. From this far the near edge of a card that shrinks as it turns stays inside its rectangle.
constexpr float kEyeDistance = 3.5f;

// All coordinates are measured from the centre. A column of the card stays a column on the screen.
class Projection {
 public:
  Projection(const Transform& transform, SIZE size) : m_scaleY(transform.scaleY) {
    const float angle = transform.degrees * std::numbers::pi_v<float> / 180;
    m_across = transform.scaleX * std::cos(angle);
    m_away = transform.scaleX * std::sin(angle) / (kEyeDistance * std::max(size.cx, 1L));
  }

  float ScreenX(float cardX) const { return cardX * m_across / Depth(cardX); }
  float CardX(float screenX) const { return screenX / (m_across - screenX * m_away); }
  float ColumnScale(float cardX) const { return m_scaleY / Depth(cardX); }

 private:
  float Depth(float cardX) const { return 1 + cardX * m_away; }

  float m_across;
  float m_away;
  float m_scaleY;
};

// Where a screen column comes from, in 16.16 fixed point.
struct Column {
  int x = -1;  // negative beside the card
  int top = 0;
  int step = 0;
};

Column TraceColumn(const Projection& projection, SIZE size, int screenX) {
  constexpr float kThinnest = 0.05f;
  const float cardX = projection.CardX(screenX + 0.5f - size.cx / 2.0f);
  const float scale = projection.ColumnScale(cardX);
  if (!(std::abs(cardX) <= size.cx / 2.0f && scale > kThinnest)) return {};
  const float x = std::clamp(cardX + size.cx / 2.0f - 0.5f, 0.0f, size.cx - 1.0f);
  const float top = (0.5f - size.cy / 2.0f) / scale + size.cy / 2.0f - 0.5f;
  return {static_cast<int>(x * 0x10000), static_cast<int>(top * 0x10000), static_cast<int>(0x10000 / scale)};
}

}  // namespace

Transform TransformOf(IWkRenderObject* renderObject) {
  Transform transform;
  if (!renderObject) return transform;
  renderObject->GetRotation(&transform.degrees);
  renderObject->GetScaleX(&transform.scaleX);
  renderObject->GetScaleY(&transform.scaleY);
  return transform;
}

std::array<POINT, 4> Outline(const Transform& transform, SIZE size) {
  const Projection projection(transform, size);
  const auto corner = [&](float sideX, float sideY) {
    const float cardX = sideX * size.cx / 2;
    return POINT{std::lround(size.cx / 2.0f + projection.ScreenX(cardX)),
                 std::lround(size.cy / 2.0f * (1 + sideY * projection.ColumnScale(cardX)))};
  };
  return {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
}

void DrawTransformed(const Painter& painter, PixTexture* card, SIZE size, const Transform& transform, BYTE alpha) {
  // Keeps the fixed-point numbers in range.
  constexpr int kMaxHeight = 1500;
  const TextureLock source(card);
  Layer turned;
  turned.Begin(MakeRect({}, size));
  const TextureLock target(turned.Texture().get());
  if (!source || !target || size.cy > kMaxHeight) return;

  const Projection projection(transform, size);
  std::vector<Column> columns(size.cx);
  for (int x = 0; x < size.cx; ++x) columns[x] = TraceColumn(projection, size, x);

  for (int y = 0; y < size.cy; ++y) {
    uint32_t* row = target.Row(y);
    for (int x = 0; x < size.cx; ++x) {
      const Column& column = columns[x];
      const int cardY = column.top + y * column.step;
      const int upper = cardY >> 16;
      if (column.x < 0 || upper < -1 || upper >= size.cy) continue;
      const int left = column.x >> 16;
      const int right = std::min<int>(left + 1, size.cx - 1);
      // Rows beyond the card are transparent, which smooths its slanted edges.
      const auto sample = [&](int cardRow) -> uint32_t {
        if (cardRow < 0 || cardRow >= size.cy) return 0;
        return pix::Mix(source.Row(cardRow)[left], source.Row(cardRow)[right], (column.x >> 8) & 0xFF);
      };
      row[x] = pix::Mix(sample(upper), sample(upper + 1), (cardY >> 8) & 0xFF);
    }
  }
  turned.BlendInto(painter, alpha);
}

}  // namespace wk
