// A package of Visagepak.dll, as the face server receives it.
#pragma once

#include <sharekit/string.h>
#include <visagepak/visagepak.h>

#include "host/face/likeness.h"

namespace host {

struct FaceRequest {
  FaceRequestType type;
  CZvStringW account;
  CZvStringW installation;
  std::vector<FacePicture> pictures;  // They point into the package.
};

// None for anything but a whole, well-formed package.
std::optional<FaceRequest> ParseFaceRequest(ByteSpan package);

}  // namespace host
