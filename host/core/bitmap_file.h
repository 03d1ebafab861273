// Turns a picture that the host has drawn into the bytes of a BMP file, which is how it reaches the panel.
#pragma once

#include <pixkit/pixkit.h>
#include <sharekit/buffer.h>

namespace host {

// Empty for null.
CZvBuffer EncodeBitmap(PixCanvas* canvas);

}  // namespace host
