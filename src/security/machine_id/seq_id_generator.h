// The 16 bytes that stand for this machine in the status report: a digest of its hardware or, failing that, a GUID that
// is made once and kept. It asks many devices, so it is for occasional use.
#pragma once

#include "security/machine_id/hardware.h"
#include "security/machine_id/id_store.h"

class CSeqIDGenerator {
 public:
  explicit CSeqIDGenerator(const Hardware& hardware = Hardware::OfThisMachine()) : m_hardware(hardware) {}

  std::optional<MachineId> GetSeqId() const;

 private:
  const Hardware& m_hardware;
};

// Leaves the buffer alone when it is too short or there is no identifier.
bool GetSeqIdBytes(std::span<BYTE> buffer);
