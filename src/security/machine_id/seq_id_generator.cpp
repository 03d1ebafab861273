#include "security/machine_id/seq_id_generator.h"

#include <sharekit/convert.h>

#include <bit>

#include "security/machine_id/hdd_fetcher.h"
#include "security/machine_id/mac_fetcher.h"
#include "security/system/ansi_text.h"
#include "security/system/environment.h"
#include "services/md5.h"

namespace {

CZvStringA FormatMacHex(const MacAddress& address) { return WideToAnsi(Util::Encode::Encode16(address)); }

std::optional<MachineId> NewGuid() {
  const ComScope com;
  GUID guid;
  return SUCCEEDED(CoCreateGuid(&guid)) ? std::optional(std::bit_cast<MachineId>(guid)) : std::nullopt;
}

}  // namespace

std::optional<MachineId> CSeqIDGenerator::GetSeqId() const {
  const auto address = CMacFetcher(m_hardware).GetMac();
  const DiskIdentity disk = CHddFetcher(m_hardware).QueryDiskIdentity().value_or(DiskIdentity{});
  if (address) return ComputeMd5(AsBytes(FormatMacHex(*address) + disk.serialNumber + disk.model + disk.firmware));

  if (const auto kept = ReadIdStore()) return kept;
  const auto made = NewGuid();
  if (made) WriteIdStore(*made);
  return made;
}

bool GetSeqIdBytes(std::span<BYTE> buffer) {
  const auto id = buffer.size() >= sizeof(MachineId) ? CSeqIDGenerator().GetSeqId() : std::nullopt;
  if (id) std::ranges::copy(*id, buffer.begin());
  return id.has_value();
}
