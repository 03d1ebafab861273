/*
 * Checks all arguments, then writes the preamble, the header and each image behind its entry,
 * without gaps: 781 bytes, and 64 more for each image besides its own length.
 */
#include <visagepak/package_format.h>

#include <algorithm>
#include <span>

#include "picture.h"

namespace {

template <class Record>
uint8_t* Write(uint8_t* to, const Record& record) {
  // Copies byte by byte, since a record may start at an odd offset, as the first entry does at
  // 781. Returns the place for the next record.
  return std::copy_n(reinterpret_cast<const uint8_t*>(&record), sizeof record, to);
}

bool IsImageLength(int length) { return length >= 0 && static_cast<size_t>(length) <= kMaxFaceImageSize; }

}  // namespace

int OVNHttpPackageCreate(const uint8_t* images, const int* lengths, const int* widths, const int* heights,
                         const FaceData* faces, const EyePositions* eyes, int count, int clientId,
                         FacePackageHeader header, FaceRequestType type, uint8_t* package, int* packageLength) {
  if (!package || !packageLength || count < 0) return kFailure;
  if (count > 0 && !(images && lengths && widths && heights && faces && eyes)) return kFailure;
  // With a count of 0 the arrays may be null; the span is then empty and the test passes.
  if (!std::ranges::all_of(std::span(lengths, count), IsImageLength)) return kFailure;

  uint8_t* end = Write(package, FacePackagePreamble{kFacePackageMagic, clientId, type, count});
  end = Write(end, header);
  // Steps images by the current length before i moves on: lengths 10 and 20 put the second image
  // at offset 10.
  for (int i = 0; i < count; images += lengths[i++]) {
    end = Write(end, FacePackageEntry{lengths[i], widths[i], heights[i], faces[i], eyes[i]});
    end = std::copy_n(images, lengths[i], end);
  }
  *packageLength = end - package;
  return kSuccess;
}
