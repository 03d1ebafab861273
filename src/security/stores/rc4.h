// The cipher of the product's stores. It keeps casual eyes out and no more; the file format leaves us no choice.
#pragma once

#include <sharekit/buffer.h>

enum class Rc4Result : int {
  Done = 0,
  NoKey = -1,
  EmptyKey = -2,
  NoOutput = -3,
  EmptyOutput = -4,
  NoInput = -5,
  EmptyInput = -6,
  OutputTooSmall = -7,
};

// Enciphers and deciphers alike. The output may be the input.
Rc4Result Rc4Crypt(ByteSpan key, std::span<BYTE> out, ByteSpan in);
