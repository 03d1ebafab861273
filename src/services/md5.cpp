#include "services/md5.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kBlockSize = 64;
constexpr size_t kSteps = 64;
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

using State = std::array<uint32_t, 4>;

// The constants are the first 32 bits of the sines of 1, 2, 3 ...
const std::array<uint32_t, kSteps> kSines = [] {
  std::array<uint32_t, kSteps> sines{};
  for (size_t i = 0; i < kSteps; ++i) sines[i] = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
  return sines;
}();

void MixBlock(State& state, ByteSpan block) {
  uint32_t words[kBlockSize / sizeof(uint32_t)];
  std::memcpy(words, block.data(), sizeof words);

  auto [a, b, c, d] = state;
  for (size_t i = 0; i < kSteps; ++i) {
    const size_t round = i / 16;
    const uint32_t mixed[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
    const size_t word[] = {i, 5 * i + 1, 3 * i + 5, 7 * i};
    const uint32_t sum = a + mixed[round] + kSines[i] + words[word[round] % 16];
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, kShifts[round][i % 4]);
  }
  state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

// Gives back the bytes that do not fill a block.
ByteSpan MixBlocks(State& state, ByteSpan data) {
  for (; data.size() >= kBlockSize; data = data.subspan(kBlockSize)) MixBlock(state, data.first(kBlockSize));
  return data;
}

}  // namespace

Md5Digest ComputeMd5(ByteSpan data) {
  State state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
  const ByteSpan rest = MixBlocks(state, data);

  const uint64_t bitCount = uint64_t{data.size()} * 8;
  std::vector<BYTE> tail(rest.size() + sizeof bitCount < kBlockSize ? kBlockSize : 2 * kBlockSize);
  *std::ranges::copy(rest, tail.begin()).out = 0x80;
  std::ranges::copy(BytesOf(bitCount), tail.end() - sizeof bitCount);
  MixBlocks(state, tail);

  return std::bit_cast<Md5Digest>(state);
}
