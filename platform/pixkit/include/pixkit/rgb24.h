// Between a texture and the form that cameras and detectors use: three bytes to a pixel, rows unpadded. Both ways stop
// at the last whole pixel that the smaller side has room for.
#pragma once

#include <pixkit/pixkit.h>

#include <algorithm>

namespace pix {

inline constexpr size_t kRgb24PixelSize = 3;

// The pixels come out opaque.
inline void UnpackRgb24(std::span<const BYTE> packed, const PixLockedBits& texture) {
  const BYTE* from = packed.data();
  size_t left = packed.size() / kRgb24PixelSize;
  for (int y = 0; y < texture.height && left > 0; ++y) {
    const size_t count = std::min<size_t>(left, texture.width);
    auto* row = static_cast<uint32_t*>(static_cast<void*>(texture.bits + y * texture.pitch));
    for (size_t x = 0; x < count; ++x, from += kRgb24PixelSize) {
      row[x] = 0xFF000000 | from[2] << 16 | from[1] << 8 | from[0];
    }
    left -= count;
  }
}

inline void PackRgb24(const PixLockedBits& texture, std::span<BYTE> packed) {
  BYTE* to = packed.data();
  size_t left = packed.size() / kRgb24PixelSize;
  for (int y = 0; y < texture.height && left > 0; ++y) {
    const size_t count = std::min<size_t>(left, texture.width);
    const BYTE* pixel = texture.bits + y * texture.pitch;
    for (size_t x = 0; x < count; ++x, pixel += sizeof(uint32_t), to += kRgb24PixelSize) {
      to[0] = pixel[0];
      to[1] = pixel[1];
      to[2] = pixel[2];
    }
    left -= count;
  }
}

}  // namespace pix
