// Arithmetic on premultiplied pixels, two channels at a time.
#pragma once

#include <pixkit/pixkit.h>

namespace pix {

// Every channel times factor / 255, rounded.
constexpr uint32_t Scale(uint32_t pixel, uint32_t factor) {
  const uint32_t redBlue = (pixel & 0x00FF00FF) * factor + 0x00800080;
  const uint32_t alphaGreen = ((pixel >> 8) & 0x00FF00FF) * factor + 0x00800080;
  return (((redBlue + ((redBlue >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF) |
         ((alphaGreen + ((alphaGreen >> 8) & 0x00FF00FF)) & 0xFF00FF00);
}

constexpr uint32_t Premultiply(PixColor color) { return Scale(color | 0xFF000000, color >> 24); }

constexpr uint32_t Over(uint32_t source, uint32_t below) {
  const uint32_t alpha = source >> 24;
  if (alpha == 255) return source;
  return alpha == 0 ? below : source + Scale(below, 255 - alpha);
}

// The pixel that lies weight / 256 of the way from `from` to `to`.
constexpr uint32_t Mix(uint32_t from, uint32_t to, uint32_t weight) {
  const uint32_t rest = 256 - weight;
  const uint32_t redBlue = (from & 0x00FF00FF) * rest + (to & 0x00FF00FF) * weight;
  const uint32_t alphaGreen = ((from >> 8) & 0x00FF00FF) * rest + ((to >> 8) & 0x00FF00FF) * weight;
  return ((redBlue >> 8) & 0x00FF00FF) | (alphaGreen & 0xFF00FF00);
}

}  // namespace pix
