// A face, here, is a patch of skin colour with the white of an eye in each of its halves.
#include <visagepak/visagepak.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "picture.h"

namespace {

constexpr int kMinSide = 24;
constexpr int kMinSkinPercent = 45;
constexpr int kMinEyePixels = 8;
// A shorter stretch is taken for the blended edge of something else.
constexpr int kMinSkinRun = 6;

// The bytes are promoted to int, so a negative difference stays negative and fails the test. Red
// 200, green 150, blue 120 passes with differences of 50 and 30.
bool IsSkin(Pixel pixel) { return pixel.red > 130 && pixel.red - pixel.green > 25 && pixel.green - pixel.blue > 15; }
// With all three above 240, red exceeds green by 14 at most, so no pixel counts both as eye white
// and as skin.
bool IsEyeWhite(Pixel pixel) { return std::min({pixel.red, pixel.green, pixel.blue}) > 240; }

std::optional<FaceData> FindSkinPatch(const Picture& picture) {
  int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0, skin = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0, run = 0; x < picture.Width(); ++x) {
      run = IsSkin(picture.At(x, y)) ? run + 1 : 0;
      if (run < kMinSkinRun) continue;
      // A run counts only once it reaches the minimum, and then brings in its earlier pixels: a
      // run of 8 adds 6, 1 and 1.
      skin += run == kMinSkinRun ? run : 1;
      left = std::min(left, x + 1 - run);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }

  const int width = right - left, height = bottom - top;
  // Without any skin, left is still INT_MAX and right 0, so the width is negative and the search
  // ends here, before the division.
  if (width < kMinSide || height < kMinSide) return std::nullopt;
  // The box encloses every run in the picture, so scattered skin gives a large box with a low
  // percentage, which is rejected.
  const int percent = static_cast<int>(100LL * skin / (width * height));
  if (percent < kMinSkinPercent) return std::nullopt;
  return FaceData{
      .faceCount = 1, .skinPercent = percent, .x = left, .y = top, .width = width, .height = height, .reserved = 0};
}

struct Point {
  int x, y;
};

std::optional<Point> FindEye(const Picture& picture, const FaceData& face, int left) {
  int64_t sumX = 0, sumY = 0, count = 0;
  // Only the upper two thirds are searched, so white further down does not shift the mean.
  for (int y = face.y; y < face.y + face.height * 2 / 3; ++y) {
    for (int x = left; x < left + face.width / 2; ++x) {
      if (!IsEyeWhite(picture.At(x, y))) continue;
      sumX += x;
      sumY += y;
      ++count;
    }
  }
  // Also keeps the division below from a count of zero.
  if (count < kMinEyePixels) return std::nullopt;
  return Point{static_cast<int>(sumX / count), static_cast<int>(sumY / count)};
}

}  // namespace

// The detector has no model to load and keeps nothing between calls.
int OVNFaceInitilize() { return kSuccess; }
int OVNFaceUnInitilize() { return kSuccess; }

int OVNFaceDetect(const uint8_t* bytes, int width, int height, int pixelSize, FaceData* face, EyePositions* eyes) {
  const Picture picture(bytes, width, height, pixelSize);
  const auto patch = FindSkinPatch(picture);
  // Nothing is written to face or eyes until the patch and both eyes are found, so a failure
  // leaves them as they were.
  if (!patch || !face || !eyes) return kFailure;

  const auto left = FindEye(picture, *patch, patch->x);
  const auto right = FindEye(picture, *patch, patch->x + patch->width / 2);
  if (!left || !right) return kFailure;

  *face = *patch;
  *eyes = {left->x, left->y, right->x, right->y, {}};
  return kSuccess;
}
