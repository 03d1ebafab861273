// Digests and random bytes from Windows' own providers, for the platform and the host. Empty when Windows refuses.
#pragma once

#include <sharekit/buffer.h>

namespace Util::Crypto {

SHAREKIT_API CZvBuffer Md5(ByteSpan bytes);
SHAREKIT_API CZvBuffer Sha256(ByteSpan bytes);
SHAREKIT_API CZvBuffer RandomBytes(size_t count);

}  // namespace Util::Crypto
