// The entry points of Visagepak.dll, which finds a drawn face in a picture, cuts it out and packs it for the face
// server. Pictures have blue, green and red bytes, top row first, rows unpadded. Every function answers 0 for success.
#pragma once

#include <cstddef>
#include <cstdint>

struct FaceData {
  int32_t faceCount;
  int32_t skinPercent;  // How much of the rectangle is skin.
  int32_t x, y, width, height;
  int32_t reserved;
};
static_assert(sizeof(FaceData) == 7 * 4);

struct EyePositions {
  int32_t leftX, leftY, rightX, rightY;
  int32_t reserved[2];
};
static_assert(sizeof(EyePositions) == 6 * 4);

inline constexpr size_t kMaxFaceImageSize = 81000;

enum class FaceRequestType : int32_t { Bind = 0, Unbind = 1, Detect = 3 };

// Terminated UTF-8 texts.
struct FacePackageHeader {
  char account[255];
  char installation[255];
  char reserved[255];
};
static_assert(sizeof(FacePackageHeader) == 765);

extern "C" {

int __cdecl OVNFaceInitilize();
int __cdecl OVNFaceUnInitilize();

int __cdecl OVNFaceDetect(const uint8_t* picture, int width, int height, int pixelSize, FaceData* face,
                          EyePositions* eyes);

// `cut` has room for kMaxFaceImageSize bytes.
int __cdecl OVNImageCut(const uint8_t* picture, int width, int height, int pixelSize, const FaceData* face,
                        const EyePositions* eyes, uint8_t* cut, int* cutLength, int* cutWidth, int* cutHeight);

// The images lie one after the other, and each array has an element for each. The package is at most 1000 bytes, and
// 100 for each image, longer than the images.
int __cdecl OVNHttpPackageCreate(const uint8_t* images, const int* lengths, const int* widths, const int* heights,
                                 const FaceData* faces, const EyePositions* eyes, int count, int clientId,
                                 FacePackageHeader header, FaceRequestType type, uint8_t* package, int* packageLength);
}
