// How the sample face server tells drawn faces apart: by their average colours on a coarse grid. A copy of a picture
// passes as well as the face itself, so this protects nothing.
#pragma once

#include <sharekit/buffer.h>

#include <optional>
#include <vector>

namespace host {

// Three bytes to a pixel.
struct FacePicture {
  ByteSpan pixels;
  int width;
  int height;
};

// The average over all the pictures. None when no picture is big enough and as long as its size says.
std::optional<CZvBuffer> MeasureLikeness(const std::vector<FacePicture>& pictures);

// How far apart two likenesses of one face are; none for two faces.
std::optional<int> CompareLikeness(ByteSpan first, ByteSpan second);

}  // namespace host
