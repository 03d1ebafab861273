// A read-only view of a caller's picture.
#pragma once

#include <cstdint>

inline constexpr int kSuccess = 0;
inline constexpr int kFailure = -1;

struct Pixel {
  uint8_t blue, green, red;
};

class Picture {
 public:
  // Arguments that describe no picture give one without pixels.
  Picture(const uint8_t* bytes, int width, int height, int pixelSize) : m_bytes(bytes) {
    if (!bytes || width <= 0 || height <= 0 || pixelSize != sizeof(Pixel)) return;
    m_width = width;
    m_height = height;
  }

  int Width() const { return m_width; }
  int Height() const { return m_height; }

  Pixel At(int x, int y) const {
    const uint8_t* pixel = m_bytes + (y * m_width + x) * sizeof(Pixel);
    return {pixel[0], pixel[1], pixel[2]};
  }

 private:
  const uint8_t* m_bytes;
  int m_width = 0;
  int m_height = 0;
};
