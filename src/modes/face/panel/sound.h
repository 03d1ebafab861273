// The sounds of face login.
#pragma once

#include <fwutil/sound.h>
#include <sharekit/file.h>

#include "services/resources.h"

inline void PlayFaceSound(LPCWSTR name) {
  Util::Misc::ZvPlaySound(FS::ConvertToPureFile(GetResPath() + L"FaceLogin\\" + name), /*inBackground=*/true);
}
