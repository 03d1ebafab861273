// The verification code that a server would make up, and its picture.
#pragma once

#include <sharekit/buffer.h>
#include <sharekit/string.h>

namespace host {

// Four characters, none of which is easily taken for another.
CZvStringW MakeVerificationCode();

// A BMP file, which differs from one call to the next.
CZvBuffer DrawCodePicture(std::wstring_view code);

}  // namespace host
