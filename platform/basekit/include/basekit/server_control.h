// Numbered switches by which the server turns features of the client on. All are off until the host sets them.
#pragma once

#include <basekit/api.h>

namespace Util::Misc {

BASEKIT_API bool IsServerControlBitOn(unsigned bit);
BASEKIT_API void SetServerControlBit(unsigned bit, bool on);

}  // namespace Util::Misc
