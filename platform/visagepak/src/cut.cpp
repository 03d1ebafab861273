/*
 * Scales the face rectangle of a picture to a fixed 150 by 180 pixels and writes the rows unpadded
 * to the caller's buffer.
 */
#include <visagepak/visagepak.h>

#include <cstring>

#include "picture.h"

namespace {

// Every cut has the same size, so that the server can lay one over another.
constexpr int kCutWidth = 150;
constexpr int kCutHeight = 180;
constexpr int kCutLength = kCutWidth * kCutHeight * sizeof(Pixel);
static_assert(kCutLength <= kMaxFaceImageSize);

bool LiesInside(const FaceData& face, const Picture& picture) {
  // Compares with what is left beside x and y, because x + width could overflow. A picture without
  // pixels has width 0, so no face lies inside it.
  return face.x >= 0 && face.y >= 0 && face.width > 0 && face.height > 0 && face.width <= picture.Width() - face.x &&
         face.height <= picture.Height() - face.y;
}

}  // namespace

int OVNImageCut(const uint8_t* bytes, int width, int height, int pixelSize, const FaceData* face, const EyePositions*,
                uint8_t* cut, int* cutLength, int* cutWidth, int* cutHeight) {
  const Picture picture(bytes, width, height, pixelSize);
  if (!face || !cut || !cutLength || !cutWidth || !cutHeight || !LiesInside(*face, picture)) return kFailure;

  for (int y = 0; y < kCutHeight; ++y) {
    for (int x = 0; x < kCutWidth; ++x, cut += sizeof(Pixel)) {
      // Multiplies before dividing, so that the fraction is not lost early: for a face 300 wide,
      // column 149 reads offset 149 * 300 / 150 = 298, still inside.
      const Pixel pixel = picture.At(face->x + x * face->width / kCutWidth, face->y + y * face->height / kCutHeight);
      std::memcpy(cut, &pixel, sizeof pixel);
    }
  }
  *cutLength = kCutLength;
  *cutWidth = kCutWidth;
  *cutHeight = kCutHeight;
  return kSuccess;
}
