// The machine identifier, with adapters and disks that answer as scripted.

#include <sharekit/crypto.h>
#include <sharekit/file.h>
#include <shlobj.h>

#include <map>

#include "pretend_product.h"
#include "security/machine_id/hdd_fetcher.h"
#include "security/machine_id/mac_fetcher.h"
#include "security/machine_id/seq_id_generator.h"
#include "security/system/environment.h"
#include "support/mutations.h"

namespace {

using Bytes = std::vector<BYTE>;

constexpr DWORD kSmartVersion = 0x74080;
constexpr DWORD kSmartReceive = 0x7C088;
constexpr DWORD kScsiMiniport = 0x4D008;
constexpr DWORD kStorageQuery = 0x2D1400;

// Zeros, with some bytes at given offsets.
Bytes Block(size_t size, std::initializer_list<std::pair<size_t, Bytes>> fields) {
  Bytes block(size);
  for (const auto& [offset, bytes] : fields) std::ranges::copy(bytes, block.begin() + offset);
  return block;
}

Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

Bytes AtaText(CZvStringA text, size_t size) {
  text.resize(size, ' ');
  for (size_t at = 0; at < size; at += 2) std::swap(text[at], text[at + 1]);
  return Text(text);
}

// The reply of a drive whose model is "M" and whose firmware is "F", starting at an offset.
Bytes DriveReply(size_t size, size_t start, const char* serial) {
  const size_t block = start + 16;
  return Block(size, {{start, {0, 2}},
                      {block + 20, AtaText(serial, 20)},
                      {block + 46, AtaText("F", 8)},
                      {block + 54, AtaText("M", 40)}});
}

Bytes Descriptor(const char* serial) {
  return Block(80, {{16, {40}}, {20, {48}}, {24, {56}}, {40, Text(" M ")}, {48, Text("F.1")}, {56, Text(serial)}});
}

struct ScriptedHardware : Hardware {
  struct Exchange {
    CZvStringW device;
    DWORD code;
    Bytes request;
    Bytes reply;
  };

  std::vector<NetworkAdapter> ListAdapters() const override { return adapters; }
  std::vector<CZvStringW> ListTransportAddresses() const override { return transports; }
  Bytes ListNetbiosAdapters() const override { return {0, 1, 2, 3}; }
  std::optional<MacAddress> QueryNetbiosAdapter(BYTE number) const override {
    return netbios.contains(number) ? std::optional(netbios.at(number)) : std::nullopt;
  }

  // Like a driver, answers only a request that is right to the byte and has room for the reply.
  std::optional<DWORD> ControlDevice(const DeviceAccess& device, DWORD code, ByteSpan request,
                                     std::span<BYTE> reply) const override {
    for (const Exchange& known : exchanges) {
      if (device.name == LR"(\\.\)" + known.device && code == known.code &&
          std::ranges::equal(request, known.request) && reply.size() >= known.reply.size()) {
        std::ranges::copy(known.reply, reply.begin());
        return known.reply.size();
      }
    }
    return std::nullopt;
  }

  std::vector<NetworkAdapter> adapters;
  std::vector<CZvStringW> transports;
  std::map<BYTE, MacAddress> netbios;
  std::vector<Exchange> exchanges;
};

class MachineIdentifier : public testing::Test {
 protected:
  MachineIdentifier() { CleanUp(); }
  ~MachineIdentifier() override { CleanUp(); }

  static CZvStringA KeyOf(const CZvStringA& adapter) {
    return R"(System\CurrentControlSet\Control\Network\{4D36E972-E325-11CE-BFC1-08002BE10318}\)" + adapter;
  }

  void CleanUp() const {
    for (const auto& adapter : hardware.adapters) RegDeleteTreeA(HKEY_LOCAL_MACHINE, KeyOf(adapter.name).c_str());
    for (const CZvStringW& file : {sharedFile, usersFile}) FS::DeleteDirectory(FS::GetParentDirectory(file));
  }

  void AddAdapter(BYTE mark, DWORD media, const char* instance, UINT addressLength = 6) {
    const CZvStringA name = "Adapter" + std::to_string(mark);
    const CZvStringA key = KeyOf(name) + "\\Connection";
    SetMachineValue(key.c_str(), "MediaSubType", media);
    SetMachineValue(key.c_str(), "PnpInstanceID", instance);
    hardware.adapters.push_back({name, addressLength, {mark}});
  }

  BYTE ChosenAdapter() const { return CMacFetcher(hardware).GetMac().value_or(MacAddress{}).front(); }
  std::optional<DiskIdentity> Disk() const { return CHddFetcher(hardware).QueryDiskIdentity(); }
  CZvBuffer Id() const { return CZvBuffer(CSeqIDGenerator(hardware).GetSeqId().value()); }

  ScriptedHardware hardware;
  const CZvStringW sharedFile = GetSpecialFolder(CSIDL_COMMON_APPDATA, true) + LR"(\Ovantic\Desktop\Global.db)";
  const CZvStringW usersFile = GetSpecialFolder(CSIDL_APPDATA, true) + LR"(\Ovantic\Benchpatch\Global.db)";
};

TEST_F(MachineIdentifier, IsTheDigestOfAddressAndDisk) {
  hardware.transports = {L"001A2B3C4D5E"};
  EXPECT_EQ(Id(), Util::Crypto::Md5(AsBytes("001a2b3c4d5e")));
  hardware.exchanges = {{L"PhysicalDrive0", kStorageQuery, Bytes(12), Descriptor("1S")}};
  EXPECT_EQ(Id(), Util::Crypto::Md5(AsBytes("001a2b3c4d5eS1MF.1")));
  EXPECT_FALSE(FS::IsFileExist(sharedFile));
}

TEST_F(MachineIdentifier, EachBetterSourceOfAnAddressTakesOver) {
  hardware.transports = {L"000000000000", L"not an address", L"0b0000"};
  EXPECT_EQ(ChosenAdapter(), 0);
  hardware.netbios = {{0, {1}}, {1, {2}}, {3, {}}};
  EXPECT_EQ(ChosenAdapter(), 2);
  hardware.transports.insert(hardware.transports.end(), {L"030000000000", L"040000000000"});
  EXPECT_EQ(ChosenAdapter(), 3);

  AddAdapter(5, 7, "PCI\\1", /*addressLength=*/8);
  EXPECT_EQ(ChosenAdapter(), 5);
  AddAdapter(6, 1, "USB\\1");
  EXPECT_EQ(ChosenAdapter(), 6);
  AddAdapter(7, 2, "USB\\2");
  AddAdapter(8, 1, "PCI\\2", /*addressLength=*/8);
  EXPECT_EQ(ChosenAdapter(), 7);
  AddAdapter(9, 1, "PCI\\3");
  AddAdapter(10, 1, "PCI\\4");
  EXPECT_EQ(ChosenAdapter(), 9);
}

TEST_F(MachineIdentifier, EachBetterWayToAskADiskTakesOver) {
  auto& script = hardware.exchanges;
  EXPECT_EQ(Disk(), std::nullopt);

  script.push_back({L"PhysicalDrive15", kSmartVersion, {}, Bytes(24)});
  script.push_back({L"PhysicalDrive15", kSmartReceive, Block(33, {{10, {0xEC}}}), DriveReply(545, 0, " WD-WX1234")});
  EXPECT_EQ(Disk(), (DiskIdentity{" WD-WX1234", "M", "F"}));

  script.push_back({L"PhysicalDrive0", kStorageQuery, Bytes(12), Descriptor("--no")});
  script.push_back({L"PhysicalDrive2", kStorageQuery, Bytes(12), Descriptor("uQre y")});
  EXPECT_EQ(Disk(), (DiskIdentity{"Query", "M", "F.1"}));

  for (const auto& [drive, serial] : {std::pair<BYTE, const char*>{0, "First"}, {1, "Second"}}) {
    const Bytes request = Block(60, {{0, {28}},
                                     {4, Text("SCSIDISK")},
                                     {12, {0x10, 0x27}},
                                     {16, {0x01, 0x05, 0x1B}},
                                     {24, {0x11, 0x02}},
                                     {38, {0xEC}},
                                     {40, {drive}}});

    script.push_back({L"Scsi3:", kScsiMiniport, request, DriveReply(557, 28, serial)});
    EXPECT_EQ(Disk(), (DiskIdentity{serial, "M", "F"}));
  }

  const Bytes atapiRequest = Block(32, {{0, {0, 2}}, {5, {1}}, {9, {0xB0, 0xA1}}, {12, {1}}});
  script.push_back({L"PhysicalDrive1", kSmartVersion, {}, Block(24, {{3, {0x20}}})});
  script.push_back({L"PhysicalDrive1", kSmartReceive, atapiRequest, DriveReply(528, 0, "Smart")});
  EXPECT_EQ(Disk(), (DiskIdentity{"Smart", "M", "F"}));

  // A reply that is too short to hold the model does not count.
  std::ranges::copy(BytesOf(46), script.back().reply.begin());
  EXPECT_EQ(Disk().value().serialNumber, "Second");
}

TEST_F(MachineIdentifier, DescriptorTextsAreDecodedWithinTheReply) {
  const struct {
    CZvStringA stored;
    bool swapPairs;
    CZvStringA decoded;
  } texts[] = {
      {"57442d5758", true, "DWW-"},
      {"57442D57585", false, "WD-WX"},
      {"2 41422 ", false, "AB"},
      {"2020", false, "  "},
      // A zero byte ends the text before its pairs are swapped.
      {"41420043", true, "BA"},
      {"0102", false, "0102"},
      {"bad\x01", false, ""},
      {CZvStringA(300, 'x'), false, CZvStringA(255, 'x')},
  };
  for (const auto& [stored, swapPairs, decoded] : texts) {
    EXPECT_EQ(CHddFetcher::DecodeDescriptorString(Text('#' + stored), 1, swapPairs), decoded) << stored;
  }
  for (const DWORD offset : {0u, 4u, 0xFFFFFFFFu}) {
    EXPECT_EQ(CHddFetcher::DecodeDescriptorString(Text("text"), offset, false), "");
  }

  int accepted = 0;
  ForEachMutation(Descriptor("57442d5758"), 500, [&](ByteSpan reply) {
    hardware.exchanges = {{L"PhysicalDrive0", kStorageQuery, Bytes(12), {reply.begin(), reply.end()}}};
    accepted += Disk().has_value();
    for (const DWORD offset : {40, 56, 79}) CHddFetcher::DecodeDescriptorString(reply, offset, true);
  });
  EXPECT_GT(accepted, 0);
}

TEST_F(MachineIdentifier, WithoutAnAddressIsMadeOnceAndKept) {
  const CZvBuffer old(AsBytes("an id of a user."));
  ASSERT_TRUE(FS::WriteAtomically(usersFile, old));
  EXPECT_EQ(Id(), old);
  EXPECT_EQ(FS::ReadAll(sharedFile), old);
  EXPECT_FALSE(FS::IsFileExist(usersFile));

  ASSERT_TRUE(FS::WriteAtomically(sharedFile, AsBytes("too short")));
  const CZvBuffer made = Id();
  EXPECT_EQ(FS::ReadAll(sharedFile), made);
  EXPECT_EQ(Id(), made);

  // With a folder in the file's way, the user's place serves.
  ASSERT_TRUE(FS::DeleteFileW(sharedFile) && FS::CreateDirectoryW(sharedFile));
  const CZvBuffer own = Id();
  EXPECT_NE(own, made);
  EXPECT_EQ(FS::ReadAll(usersFile), own);
  EXPECT_EQ(Id(), own);
}

TEST(RealHardware, AnswersEveryQuestionWithoutHarm) {
  const Hardware& hardware = Hardware::OfThisMachine();
  for (const CZvStringW& address : hardware.ListTransportAddresses()) EXPECT_EQ(address.size(), 12u);
  for (const BYTE number : hardware.ListNetbiosAdapters()) hardware.QueryNetbiosAdapter(number);
  EXPECT_EQ(CSeqIDGenerator().GetSeqId().value(), CSeqIDGenerator().GetSeqId().value());
}

}  // namespace
