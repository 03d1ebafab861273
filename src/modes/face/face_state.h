// The steps of the face-login panel. The renderer is told of them too.
#pragma once

#include <cstdint>

enum class FaceState : int32_t {
  Introduce = 0,
  AccountInput = 1,
  DeleteAccounts = 3,
  Capture = 4,
  CaptureDone = 5,
  Rebind = 6,  // Detection has found no enrolled face in time.
  Detect = 7,
  Detected = 8,
  Manager = 9,
};
