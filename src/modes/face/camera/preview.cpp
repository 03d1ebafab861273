#include "modes/face/camera/preview.h"

#include <pixkit/rgb24.h>

namespace {

// The preview replaces the panel's own background, so it is opaque from the start.
constexpr PixColor kBackdrop = 0xFF14283F;

}  // namespace

FacePreview::FacePreview()
    : m_canvas(CreateCanvas(kWidth, kHeight)),
      m_pixels(GetTexture(m_canvas.get())),
      m_snapshot(kWidth * kHeight * pix::kRgb24PixelSize) {
  FillSolidRect(m_canvas.get(), kArea, kBackdrop);
}

bool FacePreview::DrawFrame(std::span<const BYTE> frame, SIZE size) {
  if (const SIZE held = GetTextureSize(m_captureTexture.get()); held.cx != size.cx || held.cy != size.cy) {
    m_captureTexture.reset(CreateTexture(size.cx, size.cy));
  }
  if (!m_captureTexture) return false;

  pix::UnpackRgb24(frame, TextureLock(m_captureTexture.get()));
  DrawTexture(m_canvas.get(), kArea, m_captureTexture.get());
  return true;
}

std::span<const BYTE> FacePreview::TakeSnapshot() {
  pix::PackRgb24(TextureLock(m_pixels.get()), m_snapshot);
  return m_snapshot;
}

void FacePreview::Brighten() {
  const TextureLock pixels(m_pixels.get());
  for (int y = 0; y < pixels.height; ++y) {
    BYTE* pixel = pixels.bits + y * pixels.pitch;
    for (int x = 0; x < pixels.width; ++x, pixel += sizeof(uint32_t)) {
      for (BYTE& channel : std::span(pixel, pix::kRgb24PixelSize)) channel = std::min(3 * channel / 2, 255);
    }
  }
}

void FacePreview::PaintInto(PixCanvas* target) const { DrawTexture(target, kArea, m_pixels.get(), kPixDrawUnscaled); }
