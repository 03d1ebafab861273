// Draws a QR code.
#pragma once

#include <sharekit/buffer.h>

#include <string>

namespace host {

// A BMP file of the code alone, without a margin, each module as many whole pixels as fit into the side. Empty for a
// text that is too long.
CZvBuffer DrawQrCode(const std::string& text, int maxSide);

}  // namespace host
