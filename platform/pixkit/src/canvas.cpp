#include <pixkit/pixel.h>

#include <algorithm>
#include <utility>

#include "surfaces.h"

PixCanvas* CreateCanvas(int width, int height, DWORD kind) {
  UniqueTexture texture = MakeTexture(width, height, kind);
  if (!texture) return nullptr;
  return new PixCanvas{.texture = std::move(texture), .clip = {0, 0, width, height}};
}

void DeleteCanvas(PixCanvas* canvas) { delete canvas; }

PixTexture* GetTexture(PixCanvas* canvas) {
  if (!canvas) return nullptr;
  ++canvas->texture->references;
  return canvas->texture.get();
}

PixTexture* CanvasToTexture(PixCanvas* canvas) { return GetTexture(UniqueCanvas(canvas).get()); }

HDC GetCanvasDC(PixCanvas* canvas) { return canvas ? canvas->texture->dc : nullptr; }

void SetCanvasFilter(PixCanvas* canvas, DWORD filter) {
  if (canvas) canvas->filter = filter;
}

HWND GetCanvasWindow(const PixCanvas* canvas) { return canvas ? canvas->window : nullptr; }

void SetCanvasWindow(PixCanvas* canvas, HWND window) {
  if (canvas) canvas->window = window;
}

POINT SetWindowOrg(PixCanvas* canvas, POINT origin) {
  return canvas ? std::exchange(canvas->windowOrigin, origin) : POINT{};
}

POINT SetViewportOrg(PixCanvas* canvas, POINT origin) {
  return canvas ? std::exchange(canvas->viewportOrigin, origin) : POINT{};
}

RECT ToCanvasPixels(const PixCanvas* canvas, RECT rect) {
  if (!canvas) return rect;
  OffsetRect(&rect, canvas->viewportOrigin.x - canvas->windowOrigin.x,
             canvas->viewportOrigin.y - canvas->windowOrigin.y);
  return rect;
}

RECT GetCanvasClip(const PixCanvas* canvas) { return canvas ? canvas->clip : RECT{}; }

void SetCanvasClip(PixCanvas* canvas, const RECT& clip) {
  if (!canvas) return;
  const RECT whole{0, 0, canvas->texture->width, canvas->texture->height};
  IntersectRect(&canvas->clip, &clip, &whole);
}

void ClearCanvas(PixCanvas* canvas) {
  if (!canvas) return;
  const RECT& clip = canvas->clip;
  for (int y = clip.top; y < clip.bottom; ++y) {
    std::fill(canvas->texture->Row(y) + clip.left, canvas->texture->Row(y) + clip.right, 0);
  }
}

void FillSolidRect(PixCanvas* canvas, const RECT& rect, PixColor color) {
  if (!canvas) return;
  RECT area = ToCanvasPixels(canvas, rect);
  IntersectRect(&area, &area, &canvas->clip);
  const uint32_t source = pix::Premultiply(color);
  for (int y = area.top; y < area.bottom; ++y) {
    const std::span row(canvas->texture->Row(y) + area.left, canvas->texture->Row(y) + area.right);
    if (color >> 24 == 255) {
      std::ranges::fill(row, source);
    } else {
      for (uint32_t& pixel : row) pixel = pix::Over(source, pixel);
    }
  }
}
