#include "security/machine_id/hdd_fetcher.h"

#include <winioctl.h>

#include <ntddscsi.h>
#include <sharekit/byte_reader.h>

#include <charconv>

#include "security/system/ansi_text.h"
#include "security/system/environment.h"

namespace {

constexpr BYTE kMaxDevices = 16;
constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD kShareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;

constexpr BYTE kAtapiDriveBit = 0x10;
constexpr BYTE kSelectMaster = 0xA0;
constexpr BYTE kSelectSlave = 0xB0;
constexpr DWORD kMiniportIdentify = 0x1B0501;
constexpr DWORD kMiniportTimeout = 10000;

constexpr size_t kDescriptorSize = 2048;
constexpr size_t kMaxDescriptorText = 255;
constexpr size_t kAtaSerialLength = 20;

// The reply to ATA's IDENTIFY command. In its texts, the characters of each pair are swapped.
struct IdentifyBlock {
  WORD general[10];
  char serialNumber[kAtaSerialLength];
  WORD retired[3];
  char firmware[8];
  char model[40];
  WORD rest[209];
};
static_assert(sizeof(IdentifyBlock) == IDENTIFY_BUFFER_SIZE && offsetof(IdentifyBlock, model) == 54);

// A SENDCMDOUTPARAMS with its data.
struct DriveReply {
  DWORD size;
  DRIVERSTATUS status;
  IdentifyBlock block;
};
static_assert(sizeof(DriveReply) == 528);

// SENDCMDINPARAMS and SENDCMDOUTPARAMS end in the first byte of their data. Some requests count that byte in.
constexpr size_t kCommandSize = offsetof(SENDCMDINPARAMS, bBuffer);
constexpr size_t kMiniportDataSize = sizeof(SENDCMDOUTPARAMS) + IDENTIFY_BUFFER_SIZE;
// A reply must at least reach the last word of the model.
constexpr DWORD kLastModelWord = 46;

struct MiniportRequest {
  SRB_IO_CONTROL header;
  SENDCMDINPARAMS command;
};

DeviceAccess PhysicalDrive(BYTE drive, DWORD rights, DWORD sharing) {
  return {Format(LR"(\\.\PhysicalDrive%d)", drive), rights, sharing};
}

// An odd length is made even with a terminator, which then comes to stand before the last character.
CZvStringA SwapPairs(CZvStringA text) {
  text.resize(text.size() + text.size() % 2);
  for (size_t at = 0; at < text.size(); at += 2) std::swap(text[at], text[at + 1]);
  return text;
}

CZvStringA IdentifyString(std::span<const char> field) {
  CZvStringA text = SwapPairs({field.begin(), field.end()});
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

DiskIdentity IdentityOf(const IdentifyBlock& block) {
  return {IdentifyString(block.serialNumber), IdentifyString(block.model), IdentifyString(block.firmware)};
}

std::optional<GETVERSIONINPARAMS> QuerySmartVersion(const Hardware& hardware, const DeviceAccess& device) {
  std::array<BYTE, sizeof(GETVERSIONINPARAMS)> reply{};
  if (!hardware.ControlDevice(device, SMART_GET_VERSION, {}, reply)) return std::nullopt;
  return ByteReader(reply).Read<GETVERSIONINPARAMS>();
}

std::optional<DiskIdentity> ReceiveDriveData(const Hardware& hardware, const DeviceAccess& device, ByteSpan command,
                                             size_t replySize) {
  std::vector<BYTE> bytes(replySize);
  if (!hardware.ControlDevice(device, SMART_RCV_DRIVE_DATA, command, bytes)) return std::nullopt;
  const auto reply = ByteReader(bytes).Read<DriveReply>();
  return reply && reply->size > kLastModelWord ? std::optional(IdentityOf(reply->block)) : std::nullopt;
}

// By ASCII alone: the identifier must not depend on the locale.
bool IsPrintable(char character) { return character >= ' ' && character <= '~'; }
bool IsLetterOrDigit(char character) { return IsPrintable(character) && IsCharAlphaNumericA(character); }

// A blank reads as the digit 0, and an unpaired last digit is dropped.
std::optional<CZvStringA> DecodeHexText(CZvStringA digits) {
  std::ranges::replace(digits, ' ', '0');
  if (digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) return std::nullopt;
  CZvStringA text;
  for (size_t at = 0; at + 2 <= digits.size(); at += 2) {
    BYTE byte = 0;
    std::from_chars(&digits[at], &digits[at + 2], byte, 16);
    text.push_back(static_cast<char>(byte));
    if (byte != 0 && !IsPrintable(text.back())) return std::nullopt;
  }
  return text;
}

// A text of nothing but blanks stays as it is.
std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == text.npos ? text : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace

std::optional<DiskIdentity> CHddFetcher::QueryDiskIdentity() const {
  const auto os = GetOsVersion();
  if (!os || os->dwPlatformId != VER_PLATFORM_WIN32_NT) return std::nullopt;
  for (const auto method : {&CHddFetcher::IdentifyBySmart, &CHddFetcher::IdentifyByScsiMiniport,
                            &CHddFetcher::IdentifyByStorageQuery, &CHddFetcher::IdentifyBySmartPlain}) {
    for (BYTE device = 0; device < kMaxDevices; ++device) {
      if (auto identity = (this->*method)(device)) return identity;
    }
  }
  return std::nullopt;
}

std::optional<DiskIdentity> CHddFetcher::IdentifyBySmart(BYTE drive) const {
  const DeviceAccess device = PhysicalDrive(drive, kReadWrite, kShareReadWrite);
  const auto version = QuerySmartVersion(m_hardware, device);
  if (!version || version->bIDEDeviceMap == 0) return std::nullopt;

  const bool isAtapi = (version->bIDEDeviceMap >> drive) & kAtapiDriveBit;
  const SENDCMDINPARAMS command{.cBufferSize = IDENTIFY_BUFFER_SIZE,
                                .irDriveRegs = {.bSectorCountReg = 1,
                                                .bDriveHeadReg = drive % 2 == 0 ? kSelectMaster : kSelectSlave,
                                                .bCommandReg = static_cast<BYTE>(isAtapi ? ATAPI_ID_CMD : ID_CMD)},
                                .bDriveNumber = drive};
  return ReceiveDriveData(m_hardware, device, BytesOf(command).first(kCommandSize), sizeof(DriveReply));
}

std::optional<DiskIdentity> CHddFetcher::IdentifyByScsiMiniport(BYTE controller) const {
  const DeviceAccess device{Format(LR"(\\.\Scsi%d:)", controller), kReadWrite, kShareReadWrite};
  std::optional<DiskIdentity> identity;
  // When both drives answer, the second one counts.
  for (const BYTE drive : {0, 1}) {
    const MiniportRequest request{.header = {.HeaderLength = sizeof(SRB_IO_CONTROL),
                                             .Signature = {'S', 'C', 'S', 'I', 'D', 'I', 'S', 'K'},
                                             .Timeout = kMiniportTimeout,
                                             .ControlCode = kMiniportIdentify,
                                             .Length = kMiniportDataSize},
                                  .command = {.irDriveRegs = {.bCommandReg = ID_CMD}, .bDriveNumber = drive}};
    std::array<BYTE, sizeof(SRB_IO_CONTROL) + kMiniportDataSize> bytes{};
    if (!m_hardware.ControlDevice(device, IOCTL_SCSI_MINIPORT,
                                  BytesOf(request).first(sizeof(SRB_IO_CONTROL) + kCommandSize), bytes)) {
      continue;
    }
    const auto reply = ByteReader(ByteSpan(bytes).subspan(sizeof(SRB_IO_CONTROL))).Read<DriveReply>();
    if (reply && reply->block.model[0] != '\0') identity = IdentityOf(reply->block);
  }
  return identity;
}

std::optional<DiskIdentity> CHddFetcher::IdentifyByStorageQuery(BYTE drive) const {
  const STORAGE_PROPERTY_QUERY query{.PropertyId = StorageDeviceProperty, .QueryType = PropertyStandardQuery};
  std::vector<BYTE> reply(kDescriptorSize);
  const auto filled = m_hardware.ControlDevice(PhysicalDrive(drive, 0, kShareReadWrite), IOCTL_STORAGE_QUERY_PROPERTY,
                                               BytesOf(query), reply);
  if (!filled) return std::nullopt;

  const STORAGE_DEVICE_DESCRIPTOR header = *ByteReader(reply).Read<STORAGE_DEVICE_DESCRIPTOR>();
  const ByteSpan descriptor = ByteSpan(reply).first(std::min<size_t>(*filled, reply.size()));
  const CZvStringA serial = DecodeDescriptorString(descriptor, header.SerialNumberOffset, /*swapPairs=*/true);
  const auto isSignificant = [&](size_t at) { return at < serial.size() && IsLetterOrDigit(serial[at]); };
  if (!isSignificant(0) && !isSignificant(kAtaSerialLength - 1)) return std::nullopt;
  return DiskIdentity{serial, DecodeDescriptorString(descriptor, header.ProductIdOffset, /*swapPairs=*/false),
                      DecodeDescriptorString(descriptor, header.ProductRevisionOffset, /*swapPairs=*/false)};
}

std::optional<DiskIdentity> CHddFetcher::IdentifyBySmartPlain(BYTE drive) const {
  const DeviceAccess device = PhysicalDrive(drive, kReadWrite, kShareReadWrite | FILE_SHARE_DELETE);
  if (!QuerySmartVersion(m_hardware, device)) return std::nullopt;
  const SENDCMDINPARAMS command{.irDriveRegs = {.bCommandReg = ID_CMD}};
  return ReceiveDriveData(m_hardware, device, BytesOf(command), sizeof command + IDENTIFY_BUFFER_SIZE);
}

CZvStringA CHddFetcher::DecodeDescriptorString(ByteSpan descriptor, DWORD offset, bool swapPairs) {
  if (offset == 0 || offset >= descriptor.size()) return {};
  const CZvStringA stored(UpToTerminator(AsChars(descriptor.subspan(offset))));
  if (!std::ranges::all_of(stored, IsPrintable)) return {};

  // A zero among the digits ends the text, so that it is not swapped with what followed it.
  CZvStringA text(UpToTerminator<char>(DecodeHexText(stored).value_or(stored)));
  // This loses the last character of an odd-length text. Identifiers that have been reported rely on it.
  if (swapPairs) text = UpToTerminator<char>(SwapPairs(text));
  return CZvStringA(TrimBlanks(text).substr(0, kMaxDescriptorText));
}
