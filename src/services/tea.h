// TEA with 16 rounds, and the chained mode in which the client's files and servers expect it.
#pragma once

#include <sharekit/buffer.h>

#include <array>
#include <optional>
#include <vector>

using TeaKey = std::array<BYTE, 16>;
using TeaBlock = std::array<BYTE, 8>;

// A key that is written as text: empty unless it is exactly 16 ASCII characters.
std::optional<TeaKey> TeaKeyFromText(std::wstring_view text);

TeaBlock TeaEncryptBlock(const TeaBlock& block, const TeaKey& key);
TeaBlock TeaDecryptBlock(const TeaBlock& block, const TeaKey& key);

size_t TeaEncryptedLength(size_t plainLength);

// The result starts with random bytes, so it differs from call to call.
std::vector<BYTE> TeaEncrypt(ByteSpan plain, const TeaKey& key);

// Empty when the text is malformed or was enciphered with another key.
std::optional<std::vector<BYTE>> TeaDecrypt(ByteSpan cipher, const TeaKey& key);
