#include <pixkit/pixel.h>

#include <algorithm>

#include "surfaces.h"

namespace {

// The two source pixels that a target pixel lies between, and how far it is from the first, of 256.
struct Sample {
  int first;
  int second;
  uint32_t weight;
};

// Walks the source along one axis in 16.16 fixed point.
class Axis {
 public:
  Axis(int sourceLength, int64_t targetLength)
      : m_last(sourceLength - 1), m_step(static_cast<int>((int64_t{sourceLength} << 16) / targetLength)) {}

  Sample At(int target) const {
    const int position = std::clamp(target * m_step + m_step / 2 - 0x8000, 0, m_last << 16);
    return {position >> 16, std::min((position >> 16) + 1, m_last), static_cast<uint32_t>(position >> 8) & 0xFF};
  }

 private:
  int m_last;
  int m_step;
};

uint32_t Blend(uint32_t source, uint32_t below, BYTE alpha) {
  return pix::Over(alpha == 255 ? source : pix::Scale(source, alpha), below);
}

void DrawUnscaled(PixTexture& target, const RECT& rect, RECT area, const PixTexture& source, BYTE alpha) {
  area.right = std::min(area.right, rect.left + source.width);
  area.bottom = std::min(area.bottom, rect.top + source.height);
  for (int y = area.top; y < area.bottom; ++y) {
    const uint32_t* from = source.Row(y - rect.top);
    uint32_t* to = target.Row(y);
    for (int x = area.left; x < area.right; ++x) to[x] = Blend(from[x - rect.left], to[x], alpha);
  }
}

void DrawBilinear(PixTexture& target, const RECT& rect, const RECT& area, const PixTexture& source, BYTE alpha) {
  const Axis columns(source.width, int64_t{rect.right} - rect.left);
  const Axis rows(source.height, int64_t{rect.bottom} - rect.top);
  for (int y = area.top; y < area.bottom; ++y) {
    const Sample row = rows.At(y - rect.top);
    const uint32_t* upper = source.Row(row.first);
    const uint32_t* lower = source.Row(row.second);
    uint32_t* to = target.Row(y);
    for (int x = area.left; x < area.right; ++x) {
      const auto [left, right, weight] = columns.At(x - rect.left);
      const uint32_t pixel = pix::Mix(pix::Mix(upper[left], upper[right], weight),
                                      pix::Mix(lower[left], lower[right], weight), row.weight);
      to[x] = Blend(pixel, to[x], alpha);
    }
  }
}

// Bilinear sampling at exactly a half averages each block of four.
UniqueTexture Halve(const PixTexture& source) {
  UniqueTexture half = MakeTexture(source.width / 2, source.height / 2, kPixCanvasMemory);
  if (!half) return nullptr;
  const RECT whole{0, 0, half->width, half->height};
  DrawBilinear(*half, whole, whole, source, 255);
  return half;
}

}  // namespace

void DrawTexture(PixCanvas* canvas, const RECT& rect, PixTexture* texture, DWORD mode, BYTE alpha) {
  if (!canvas || !texture) return;
  const RECT target = ToCanvasPixels(canvas, rect);
  RECT area;
  if (!IntersectRect(&area, &target, &canvas->clip)) return;

  const int width = target.right - target.left;
  const int height = target.bottom - target.top;
  if (mode == kPixDrawUnscaled || (width == texture->width && height == texture->height)) {
    DrawUnscaled(*canvas->texture, target, area, *texture, alpha);
    return;
  }
  UniqueTexture shrunk;
  while (canvas->filter == kPixFilterSmooth && texture->width / 2 > width && texture->height / 2 > height) {
    shrunk = Halve(*texture);
    texture = shrunk.get();
    if (!texture) return;
  }
  DrawBilinear(*canvas->texture, target, area, *texture, alpha);
}
