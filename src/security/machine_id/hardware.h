// The questions that the machine identifier puts to Windows about network adapters and disks. Making sense of the
// answers is left to the fetchers.
#pragma once

#include <sharekit/buffer.h>
#include <sharekit/string.h>

#include <array>
#include <optional>
#include <vector>

using MacAddress = std::array<BYTE, 6>;

struct NetworkAdapter {
  CZvStringA name;
  UINT addressLength;
  MacAddress address;  // The first six bytes, whatever the length.
};

struct DeviceAccess {
  CZvStringW name;
  DWORD rights;
  DWORD sharing;
};

// A list that cannot be had is empty.
class Hardware {
 public:
  static const Hardware& OfThisMachine();

  virtual std::vector<NetworkAdapter> ListAdapters() const = 0;
  // The workstation service's transports, with their addresses as hexadecimal text.
  virtual std::vector<CZvStringW> ListTransportAddresses() const = 0;
  virtual std::vector<BYTE> ListNetbiosAdapters() const = 0;
  virtual std::optional<MacAddress> QueryNetbiosAdapter(BYTE number) const = 0;

  // How many bytes of the reply were filled; empty when the device does not open or refuses.
  virtual std::optional<DWORD> ControlDevice(const DeviceAccess& device, DWORD code, ByteSpan request,
                                             std::span<BYTE> reply) const = 0;

 protected:
  ~Hardware() = default;
};
