// What OVNHttpPackageCreate writes and the face server reads: a preamble, the FacePackageHeader, and for each image an
// entry followed by its bytes.
#pragma once

#include <visagepak/visagepak.h>

inline constexpr uint32_t kFacePackageMagic = 0x314B5056;  // "VPK1"

struct FacePackagePreamble {
  uint32_t magic;
  int32_t clientId;
  FaceRequestType type;
  int32_t imageCount;
};
static_assert(sizeof(FacePackagePreamble) == 16);

struct FacePackageEntry {
  int32_t length, width, height;
  FaceData face;
  EyePositions eyes;
};
static_assert(sizeof(FacePackageEntry) == 64);
