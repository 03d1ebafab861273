// The client's short sounds.
#pragma once

#include <fwutil/api.h>
#include <sharekit/string.h>

namespace Util::Misc {
// Plays a wave file. One that is missing makes no sound, rather than the system's default one.
FWUTIL_API void ZvPlaySound(const CZvStringW& file, bool inBackground);
}  // namespace Util::Misc
