// Draws a picture as a card that is scaled and turned about its upright axis.
#pragma once

#include <array>

#include "paint/painter.h"

namespace wk {

struct Transform {
  float degrees = 0;
  float scaleX = 1;
  float scaleY = 1;

  bool operator==(const Transform&) const = default;
};

// Changes nothing for null.
Transform TransformOf(IWkRenderObject* renderObject);

// The corners of a card of this size after the transform, clockwise from the top left.
std::array<POINT, 4> Outline(const Transform& transform, SIZE size);

// Draws the top left `size` of `card`, transformed, over the same rectangle of the painter.
void DrawTransformed(const Painter& painter, PixTexture* card, SIZE size, const Transform& transform, BYTE alpha);

}  // namespace wk
