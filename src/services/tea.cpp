#include "services/tea.h"

#include <sharekit/clock.h>

#include <cstdint>

namespace {

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr uint32_t kRounds = 16;

// A message is: one byte whose low bits count the padding, the padding, a salt, the plain text, and zeros that show
// whether the key was right.
constexpr size_t kBlockSize = sizeof(TeaBlock);
constexpr size_t kHeadSize = 1 + 2;
constexpr size_t kZeroTailSize = 7;
constexpr BYTE kPaddingMask = 0x07;

uint32_t ReadWord(ByteSpan bytes, size_t index) {
  uint32_t word = 0;
  for (const BYTE byte : bytes.subspan(4 * index, 4)) word = word << 8 | byte;
  return word;
}

TeaBlock MakeBlock(uint32_t y, uint32_t z) {
  const uint64_t both = uint64_t{y} << 32 | z;
  TeaBlock block;
  for (size_t i = 0; i < kBlockSize; ++i) block[i] = static_cast<BYTE>(both >> (56 - 8 * i));
  return block;
}

uint32_t Mix(uint32_t word, uint32_t sum, const TeaKey& key, size_t keyWord) {
  return ((word << 4) + ReadWord(key, keyWord)) ^ (word + sum) ^ ((word >> 5) + ReadWord(key, keyWord + 1));
}

TeaBlock Xor(ByteSpan first, const TeaBlock& second) {
  TeaBlock result;
  for (size_t i = 0; i < kBlockSize; ++i) result[i] = first[i] ^ second[i];
  return result;
}

int TeaRandom() {
  static uint32_t state = GetCurrentProcessId() * 100 + ZvClock::TickCount();
  state = state * 214013 + 2531011;
  return static_cast<int>(state >> 16 & 0x7FFF);
}

}  // namespace

std::optional<TeaKey> TeaKeyFromText(std::wstring_view text) {
  TeaKey key;
  if (text.size() != key.size() || std::ranges::max(text) > 0x7F) return std::nullopt;
  std::ranges::copy(text, key.begin());
  return key;
}

TeaBlock TeaEncryptBlock(const TeaBlock& block, const TeaKey& key) {
  uint32_t y = ReadWord(block, 0);
  uint32_t z = ReadWord(block, 1);
  for (uint32_t round = 1; round <= kRounds; ++round) {
    y += Mix(z, round * kDelta, key, 0);
    z += Mix(y, round * kDelta, key, 2);
  }
  return MakeBlock(y, z);
}

TeaBlock TeaDecryptBlock(const TeaBlock& block, const TeaKey& key) {
  uint32_t y = ReadWord(block, 0);
  uint32_t z = ReadWord(block, 1);
  for (uint32_t round = kRounds; round >= 1; --round) {
    z -= Mix(y, round * kDelta, key, 2);
    y -= Mix(z, round * kDelta, key, 0);
  }
  return MakeBlock(y, z);
}

size_t TeaEncryptedLength(size_t plainLength) {
  return (kHeadSize + plainLength + kZeroTailSize + kBlockSize - 1) / kBlockSize * kBlockSize;
}

std::vector<BYTE> TeaEncrypt(ByteSpan plain, const TeaKey& key) {
  std::vector<BYTE> message(TeaEncryptedLength(plain.size()));
  const size_t plainStart = message.size() - kZeroTailSize - plain.size();
  std::generate_n(message.begin(), plainStart, TeaRandom);
  message[0] = static_cast<BYTE>((message[0] & ~kPaddingMask) | (plainStart - kHeadSize));
  std::ranges::copy(plain, message.data() + plainStart);

  TeaBlock lastInput{};
  TeaBlock lastCipher{};
  for (std::span rest(message); !rest.empty(); rest = rest.subspan(kBlockSize)) {
    const TeaBlock input = Xor(rest, lastCipher);
    lastCipher = Xor(TeaEncryptBlock(input, key), lastInput);
    lastInput = input;
    std::ranges::copy(lastCipher, rest.begin());
  }
  return message;
}

std::optional<std::vector<BYTE>> TeaDecrypt(ByteSpan cipher, const TeaKey& key) {
  if (cipher.size() % kBlockSize != 0 || cipher.size() < 2 * kBlockSize) return std::nullopt;

  std::vector<BYTE> message(cipher.begin(), cipher.end());
  TeaBlock lastInput{};
  TeaBlock lastCipher{};
  for (std::span rest(message); !rest.empty(); rest = rest.subspan(kBlockSize)) {
    lastInput = TeaDecryptBlock(Xor(rest, lastInput), key);
    const TeaBlock plain = Xor(lastInput, lastCipher);
    std::copy_n(rest.begin(), kBlockSize, lastCipher.begin());
    std::ranges::copy(plain, rest.begin());
  }

  const size_t plainStart = kHeadSize + (message[0] & kPaddingMask);
  const size_t plainEnd = message.size() - kZeroTailSize;
  if (plainStart > plainEnd || std::ranges::max(std::span(message).last(kZeroTailSize)) != 0) return std::nullopt;
  return std::vector<BYTE>(message.data() + plainStart, message.data() + plainEnd);
}
