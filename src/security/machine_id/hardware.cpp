#include "security/machine_id/hardware.h"

#include <com/class_factory.h>
#include <iphlpapi.h>
#include <lm.h>
#include <nb30.h>

#include "security/system/ansi_text.h"
#include "security/system/environment.h"

namespace {

// A machine with more adapters than fit falls to the next method; asking again for all would change its identifier.
constexpr ULONG kAdapterListSize = 10368;
constexpr WORD kNetbiosStatusSize = 600;

MacAddress FirstSixBytes(const BYTE* bytes) {
  MacAddress address;
  std::copy_n(bytes, address.size(), address.begin());
  return address;
}

void FreeNetBuffer(void* buffer) { NetApiBufferFree(buffer); }

class WindowsHardware final : public Hardware {
 public:
  std::vector<NetworkAdapter> ListAdapters() const override {
    const UniqueModule library = LoadSystemLibrary(L"iphlpapi.dll");
    auto* const getAdaptersInfo = FindExport<decltype(GetAdaptersInfo)>(library.Get(), "GetAdaptersInfo");
    std::vector<IP_ADAPTER_INFO> list(kAdapterListSize / sizeof(IP_ADAPTER_INFO) + 1);
    ULONG size = kAdapterListSize;
    if (!getAdaptersInfo || getAdaptersInfo(list.data(), &size) != ERROR_SUCCESS) return {};

    std::vector<NetworkAdapter> adapters;
    for (const IP_ADAPTER_INFO* info = list.data(); info; info = info->Next) {
      adapters.push_back(
          {CZvStringA(UpToTerminator(info->AdapterName)), info->AddressLength, FirstSixBytes(info->Address)});
    }
    return adapters;
  }

  std::vector<CZvStringW> ListTransportAddresses() const override {
    BYTE* list = nullptr;
    DWORD count = 0;
    DWORD total = 0;
    const NET_API_STATUS status =
        NetWkstaTransportEnum(nullptr, 0, &list, MAX_PREFERRED_LENGTH, &count, &total, nullptr);
    const UniqueResource<void*, FreeNetBuffer> owner(list);
    if (status != NERR_Success) return {};

    std::vector<CZvStringW> addresses;
    for (const auto& transport : std::span(reinterpret_cast<const WKSTA_TRANSPORT_INFO_0*>(list), count)) {
      addresses.emplace_back(AsView(transport.wkti0_transport_address));
    }
    return addresses;
  }

  std::vector<BYTE> ListNetbiosAdapters() const override {
    LANA_ENUM list{};
    NCB enumerate{.ncb_command = NCBENUM, .ncb_buffer = reinterpret_cast<BYTE*>(&list), .ncb_length = sizeof list};
    if (Netbios(&enumerate) != NRC_GOODRET) return {};
    return {list.lana, list.lana + list.length};
  }

  std::optional<MacAddress> QueryNetbiosAdapter(BYTE number) const override {
    NCB reset{.ncb_command = NCBRESET, .ncb_lana_num = number};
    if (Netbios(&reset) != NRC_GOODRET) return std::nullopt;

    BYTE status[kNetbiosStatusSize]{};
    NCB query{.ncb_command = NCBASTAT, .ncb_buffer = status, .ncb_length = sizeof status, .ncb_lana_num = number};
    std::ranges::fill(query.ncb_callname, ' ');
    query.ncb_callname[0] = '*';
    return Netbios(&query) == NRC_GOODRET ? std::optional(FirstSixBytes(status)) : std::nullopt;
  }

  std::optional<DWORD> ControlDevice(const DeviceAccess& device, DWORD code, ByteSpan request,
                                     std::span<BYTE> reply) const override {
    const UniqueHandle handle(
        CreateFileW(device.name.c_str(), device.rights, device.sharing, nullptr, OPEN_EXISTING, 0, nullptr));
    DWORD filled = 0;
    const bool answered = handle && DeviceIoControl(handle.Get(), code, const_cast<BYTE*>(request.data()),
                                                    request.size(), reply.data(), reply.size(), &filled, nullptr);
    return answered ? std::optional(filled) : std::nullopt;
  }
};

}  // namespace

const Hardware& Hardware::OfThisMachine() {
  static const WindowsHardware hardware;
  return hardware;
}
