// Finds the hardware address of the network adapter that is least likely to come and go.
#pragma once

#include "security/machine_id/hardware.h"

class CMacFetcher {
 public:
  explicit CMacFetcher(const Hardware& hardware) : m_hardware(hardware) {}

  // Never all zero.
  std::optional<MacAddress> GetMac() const;

 private:
  enum class Rank { BuiltInWired, Wireless, OtherWired, Unknown };
  static Rank AdapterRank(const CZvStringA& adapterName);

  // All zero when the method finds nothing.
  MacAddress MacFromAdaptersInfo() const;
  MacAddress MacFromTransports() const;
  MacAddress MacFromNetbios() const;

  const Hardware& m_hardware;
};
