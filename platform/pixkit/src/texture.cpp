#include "surfaces.h"

namespace {

constexpr int kMaxSide = 8192;

bool AllocateSection(PixTexture& texture) {
  BITMAPINFO info{};
  info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                    .biWidth = texture.width,
                    .biHeight = -texture.height,
                    .biPlanes = 1,
                    .biBitCount = 32,
                    .biCompression = BI_RGB};
  void* bits = nullptr;
  texture.section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  texture.dc = CreateCompatibleDC(nullptr);
  texture.pixels = static_cast<uint32_t*>(bits);
  return texture.section && texture.dc && SelectObject(texture.dc, texture.section);
}

bool AllocateMemory(PixTexture& texture) try {
  texture.memory.resize(static_cast<size_t>(texture.width) * texture.height);
  texture.pixels = texture.memory.data();
  return true;
} catch (const std::bad_alloc&) {
  // The size can come from a picture file, so it is not ours to trust.
  return false;
}

}  // namespace

PixTexture::~PixTexture() {
  if (dc) DeleteDC(dc);
  if (section) DeleteObject(section);
}

UniqueTexture MakeTexture(int width, int height, DWORD kind) {
  if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) return nullptr;
  UniqueTexture texture(new PixTexture);
  texture->width = width;
  texture->height = height;
  const bool allocated = kind == kPixCanvasDevice ? AllocateSection(*texture) : AllocateMemory(*texture);
  return allocated ? std::move(texture) : nullptr;
}

PixTexture* CreateTexture(int width, int height) { return MakeTexture(width, height, kPixCanvasMemory).release(); }

void ReleaseTexture(PixTexture* texture) {
  if (texture && --texture->references == 0) delete texture;
}

SIZE GetTextureSize(const PixTexture* texture) { return texture ? SIZE{texture->width, texture->height} : SIZE{}; }

BOOL LockTextureBits(PixTexture* texture, PixLockedBits* locked) {
  if (!texture || !locked) return FALSE;
  if (texture->dc) GdiFlush();
  ++texture->references;
  *locked = {texture->width, texture->height, texture->width * 4, reinterpret_cast<BYTE*>(texture->pixels)};
  return TRUE;
}

void UnlockTextureBits(PixTexture* texture) { ReleaseTexture(texture); }
