// Which Flash players the client's animated backgrounds can use.
#pragma once

#include <runkit/api.h>

namespace Util::Misc {
// Version 0 stands for no player.
RUNKIT_API bool CheckOtherFlashVersion(int major, int minor);
}  // namespace Util::Misc
