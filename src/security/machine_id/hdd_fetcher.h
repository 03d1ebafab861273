// Finds out which fixed disk the machine has. Drivers differ in what they answer, so there are four ways to ask.
#pragma once

#include "security/machine_id/hardware.h"

struct DiskIdentity {
  CZvStringA serialNumber;
  CZvStringA model;
  CZvStringA firmware;

  bool operator==(const DiskIdentity&) const = default;
};

class CHddFetcher {
 public:
  explicit CHddFetcher(const Hardware& hardware) : m_hardware(hardware) {}

  // Empty when no disk answers, and on a Windows that is not NT-based.
  std::optional<DiskIdentity> QueryDiskIdentity() const;

  // A text of a storage device descriptor, which drivers give plainly or as hexadecimal digits.
  static CZvStringA DecodeDescriptorString(ByteSpan descriptor, DWORD offset, bool swapPairs);

 private:
  // Each asks one drive or one controller.
  std::optional<DiskIdentity> IdentifyBySmart(BYTE drive) const;
  std::optional<DiskIdentity> IdentifyByScsiMiniport(BYTE controller) const;
  std::optional<DiskIdentity> IdentifyByStorageQuery(BYTE drive) const;
  std::optional<DiskIdentity> IdentifyBySmartPlain(BYTE drive) const;

  const Hardware& m_hardware;
};
