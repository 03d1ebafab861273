// What textures and canvases are made of.
#pragma once

#include <pixkit/pixkit.h>

#include <atomic>
#include <vector>

struct PixTexture {
  PixTexture() = default;
  PixTexture(const PixTexture&) = delete;
  PixTexture& operator=(const PixTexture&) = delete;
  ~PixTexture();

  uint32_t* Row(int y) const { return pixels + y * width; }

  std::atomic<int> references = 1;
  int width = 0;
  int height = 0;
  // Points into either the vector or the DIB section.
  uint32_t* pixels = nullptr;
  std::vector<uint32_t> memory;
  HBITMAP section = nullptr;
  HDC dc = nullptr;
};

struct PixCanvas {
  UniqueTexture texture;
  RECT clip{};
  POINT windowOrigin{};
  POINT viewportOrigin{};
  DWORD filter = kPixFilterBilinear;
  HWND window = nullptr;
};

UniqueTexture MakeTexture(int width, int height, DWORD kind);
