#include "security/machine_id/mac_fetcher.h"

#include <cwchar>
#include <ranges>

#include "security/system/registry.h"

namespace {

constexpr MacAddress kNoAddress{};

constexpr char kNetworkAdaptersKey[] =
    R"(System\CurrentControlSet\Control\Network\{4D36E972-E325-11CE-BFC1-08002BE10318}\)";
constexpr DWORD kWiredMedia = 1;
constexpr DWORD kWirelessMedia = 2;

MacAddress ParseTransportAddress(const CZvStringW& text) {
  std::array<WORD, 6> fields{};
  const int count = std::swscanf(text.c_str(), L"%2hx%2hx%2hx%2hx%2hx%2hx", &fields[0], &fields[1], &fields[2],
                                 &fields[3], &fields[4], &fields[5]);
  MacAddress address{};
  if (count == std::ssize(fields)) std::ranges::copy(fields, address.begin());
  return address;
}

}  // namespace

std::optional<MacAddress> CMacFetcher::GetMac() const {
  for (const auto method :
       {&CMacFetcher::MacFromAdaptersInfo, &CMacFetcher::MacFromTransports, &CMacFetcher::MacFromNetbios}) {
    if (const MacAddress address = (this->*method)(); address != kNoAddress) return address;
  }
  return std::nullopt;
}

CMacFetcher::Rank CMacFetcher::AdapterRank(const CZvStringA& adapterName) {
  const MachineKey connection((kNetworkAdaptersKey + adapterName + "\\Connection").c_str());
  const RegValue media = connection.Query("MediaSubType", sizeof(DWORD));
  const RegValue instance = connection.Query("PnpInstanceID", MAX_PATH - 1);
  if (!media || !instance) return Rank::Unknown;
  switch (media.Number()) {
    case kWiredMedia: return instance.Text().starts_with("PCI") ? Rank::BuiltInWired : Rank::OtherWired;
    case kWirelessMedia: return Rank::Wireless;
    default: return Rank::Unknown;
  }
}

MacAddress CMacFetcher::MacFromAdaptersInfo() const {
  MacAddress best = kNoAddress;
  Rank bestRank = Rank::Unknown;
  for (const NetworkAdapter& adapter : m_hardware.ListAdapters()) {
    const Rank rank = AdapterRank(adapter.name);
    if (best == kNoAddress || (adapter.addressLength == best.size() && rank < bestRank)) {
      best = adapter.address;
      bestRank = rank;
    }
  }
  return best;
}

MacAddress CMacFetcher::MacFromTransports() const {
  for (const CZvStringW& text : m_hardware.ListTransportAddresses()) {
    if (const MacAddress address = ParseTransportAddress(text); address != kNoAddress) return address;
  }
  return kNoAddress;
}

MacAddress CMacFetcher::MacFromNetbios() const {
  const std::vector<BYTE> numbers = m_hardware.ListNetbiosAdapters();
  for (const BYTE number : std::views::reverse(numbers)) {
    const MacAddress address = m_hardware.QueryNetbiosAdapter(number).value_or(kNoAddress);
    if (address != kNoAddress) return address;
  }
  return kNoAddress;
}
