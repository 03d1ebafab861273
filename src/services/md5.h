// The MD5 digest of RFC 1321. It names files and checks downloads; it protects nothing.
#pragma once

#include <sharekit/buffer.h>

#include <array>

using Md5Digest = std::array<BYTE, 16>;

Md5Digest ComputeMd5(ByteSpan data);
