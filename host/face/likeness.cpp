/*
 * Shrinks pictures of any usable size to a grid of 10 by 12 cells with three averaged channels,
 * 360 bytes in all, so that two likenesses can be compared byte by byte.
 */
#include "host/face/likeness.h"

#include <array>
#include <cstdlib>

namespace host {
namespace {

constexpr int kColumns = 10;
constexpr int kRows = 12;
constexpr int kChannels = 3;
constexpr size_t kLikenessSize = kColumns * kRows * kChannels;
// On average, for each value.
constexpr int kTolerance = 10;

bool IsUsable(const FacePicture& picture) {
  // The smallest size gives each cell at least one pixel. Without the remainder check, 361 bytes
  // would pass for 10 by 12 pixels, as 361 / 3 is 120.
  return picture.width >= kColumns && picture.height >= kRows && picture.pixels.size() % kChannels == 0 &&
         int64_t{picture.width} * picture.height == picture.pixels.size() / kChannels;
}

}  // namespace

std::optional<CZvBuffer> MeasureLikeness(const std::vector<FacePicture>& pictures) {
  std::array<uint32_t, kLikenessSize> sums{}, counts{};
  for (const FacePicture& picture : pictures) {
    if (!IsUsable(picture)) continue;
    const BYTE* value = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // In a picture 100 wide and 120 high, the pixel at x 55, y 30 is in row 3 and column 5: (3
        // * 10 + 5) * 3 = 105.
        const int cell = (y * kRows / picture.height * kColumns + x * kColumns / picture.width) * kChannels;
        for (int channel = 0; channel < kChannels; ++channel) {
          sums[cell + channel] += *value++;
          ++counts[cell + channel];
        }
      }
    }
  }
  // A usable picture reaches every cell, so the first count speaks for all, and no division below
  // is by zero.
  if (counts[0] == 0) return std::nullopt;

  std::array<BYTE, kLikenessSize> likeness;
  for (size_t i = 0; i < kLikenessSize; ++i) likeness[i] = sums[i] / counts[i];
  return CZvBuffer(ByteSpan(likeness));
}

std::optional<int> CompareLikeness(ByteSpan first, ByteSpan second) {
  if (first.size() != kLikenessSize || second.size() != kLikenessSize) return std::nullopt;
  int distance = 0;
  for (size_t i = 0; i < kLikenessSize; ++i) distance += std::abs(first[i] - second[i]);
  // The limit is 10 * 360: a sum of 3600 still passes, 3601 does not.
  return distance <= kTolerance * int{kLikenessSize} ? std::optional(distance) : std::nullopt;
}

}  // namespace host
