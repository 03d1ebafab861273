// A look at an executable's certificate table before Windows' trust provider is let loose on it.
#pragma once

#include <sharekit/buffer.h>

// False for a PE image whose table is missing or malformed. Any other kind of file passes: the trust provider decides.
bool IsCertificateTableSound(ByteSpan image);

// The same for a file. One that cannot be mapped passes too.
bool CheckPeCertificateTable(const char* path);
