// The body of a request to the face server.
#pragma once

#include "modes/face/capture_record.h"
#include "modes/face/face_library.h"

#include <optional>
#include <span>

// None for an account that is too long for its field.
std::optional<FacePackageHeader> MakeFacePackageHeader(std::wstring_view account, REFGUID installation);

struct FacePackage {
  std::vector<BYTE> bytes;  // Empty when there is nothing to send.
  bool overlong = false;    // The library claims to have written more than it had room for.
};

FacePackage BuildFacePackage(const VisagepakApi& library, FaceRequestType type, const FacePackageHeader& header,
                             std::span<const FaceCaptureRecord> records);
