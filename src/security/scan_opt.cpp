#include "security/scan_opt.h"

#include <sharekit/convert.h>

#include <array>
#include <ctime>
#include <random>

namespace {

// Stored files hold these codes at this position, so neither may change.
using ScanOptCode = uint32_t;
constexpr std::array<ScanOptCode, 4> kCodeOfMode{0x5A17C3E9, 0x93D4602B, 0x2E8B71F4, 0xC6395DA0};
constexpr size_t kScanOptBitPosition = 203;

constexpr DWORD kDefaultMode = 1;
constexpr size_t kCodeBits = 8 * sizeof(ScanOptCode);
using ScanOptBytes = std::array<BYTE, 64>;

// Bits are numbered from 1, which is the most significant bit of the first byte.
size_t ByteOf(size_t bit) { return (bit - 1) / 8; }
BYTE MaskOf(size_t bit) { return 0x80 >> (bit - 1) % 8; }

CZvStringA BytesToBitText(ByteSpan bytes, size_t firstBit, size_t count) {
  CZvStringA text;
  for (size_t bit = firstBit; bit < firstBit + count; ++bit) text += bytes[ByteOf(bit)] & MaskOf(bit) ? '1' : '0';
  return text;
}

void BitTextToBytes(std::span<BYTE> bytes, size_t firstBit, std::string_view text) {
  for (size_t bit = firstBit; const char digit : text) {
    BYTE& byte = bytes[ByteOf(bit)];
    byte = digit == '0' ? byte & ~MaskOf(bit) : byte | MaskOf(bit);
    ++bit;
  }
}

ScanOptBytes RandomFillWithBits(std::string_view text, size_t firstBit) {
  // A generator of our own: seeding the C library's would disturb the host's random numbers.
  std::minstd_rand random(static_cast<unsigned>(std::time(nullptr)));
  ScanOptBytes bytes;
  std::ranges::generate(bytes, [&] { return static_cast<BYTE>(random()); });
  BitTextToBytes(bytes, firstBit, text);
  return bytes;
}

CZvStringA BitTextOf(const ScanOptCode& code) { return BytesToBitText(BytesOf(code), 1, kCodeBits); }

}  // namespace

CZvStringW EncodeScanOpt(DWORD mode) {
  const ScanOptCode code = kCodeOfMode[mode < kCodeOfMode.size() ? mode : kDefaultMode];
  return ToUpper(Util::Encode::Encode16(RandomFillWithBits(BitTextOf(code), kScanOptBitPosition)));
}

DWORD DecodeScanOpt(std::wstring_view text) {
  const auto bytes = Util::Encode::Decode16(text);
  if (!bytes || bytes->GetSize() != sizeof(ScanOptBytes)) return kDefaultMode;
  const auto code = std::ranges::find(kCodeOfMode, BytesToBitText(*bytes, kScanOptBitPosition, kCodeBits), BitTextOf);
  return code == kCodeOfMode.end() ? kDefaultMode : static_cast<DWORD>(code - kCodeOfMode.begin());
}
