#include <sharekit/clock.h>
#include <sharekit/convert.h>
#include <sharekit/file.h>
#include <sharekit/named_mutex.h>

#include <future>

#include "pretend_product.h"
#include "security/stores/rc4.h"
#include "security/stores/store_settings.h"
#include "security/stores/vaultlet.h"
#include "security/stores/wildcard.h"
#include "support/mutations.h"
#include "support/other_process.h"

namespace {

using Bytes = std::vector<BYTE>;
using Switches = std::array<DWORD, 8>;

constexpr char kRtpPath[] = R"(Medrix\MxRtp\Hips)";
constexpr char kVaultletPath[] = R"(SentrelMgr\Vaultlet\Config)";

TEST(Rc4, AgreesWithRfc6229) {
  const struct {
    LPCWSTR key;
    size_t offset;
    LPCWSTR stream;
  } vectors[] = {
      {L"0102030405", 0, L"b2396305f03dc027ccc3524a0a1118a8"},
      {L"0102030405", 4096, L"ff25b58995996707e51fbdf08b34d875"},
      {L"0102030405060708090a0b0c0d0e0f10", 0, L"9ac7cc9a609d1ef7b2932899cde41b97"},
  };
  for (const auto& [key, offset, stream] : vectors) {
    Bytes bytes(offset + 16);
    ASSERT_EQ(Rc4Crypt(*Util::Encode::Decode16(key), bytes, bytes), Rc4Result::Done);
    EXPECT_EQ(Util::Encode::Encode16(ByteSpan(bytes).last(16)), stream);
  }

  Bytes bytes(4);
  EXPECT_EQ(Rc4Crypt(AsBytes(""), bytes, bytes), Rc4Result::EmptyKey);
  EXPECT_EQ(Rc4Crypt(AsBytes("key"), bytes, AsBytes("longer")), Rc4Result::OutputTooSmall);
}

TEST(Wildcard, Matches) {
  const struct {
    const char* pattern;
    const char* text;
    bool matches;
  } cases[] = {
      {R"(*\YUVO.EXE)", R"(c:\yuvo\bin\yuvo.exe)", true},
      {R"(*\yuvo.exe)", R"(c:\notyuvo.exe)", false},
      {R"(*\yuvo.exe)", R"(c:\yuvo.exe.bak)", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"a|?c", "a?c", true},
      {"a|?c", "abc", false},
      {"*|*", "a*", true},
      {"a|*", "a", false},
      {"a|", "ab", false},
      {"abc**", "abc", true},
      {"*a*b", "xaab", true},
      {"*aab", "aaab", true},
      {"", "a", false},
  };
  for (const auto& [pattern, text, matches] : cases) {
    EXPECT_EQ(MatchWildcard(pattern, text, false), matches) << pattern << " on " << text;
  }
  EXPECT_FALSE(MatchWildcard("ABC", "abc", true));
}

Bytes ProgramList(size_t entrySize, std::initializer_list<std::wstring_view> paths) {
  Bytes list;
  for (const std::wstring_view path : paths) {
    Bytes entry(entrySize);
    std::ranges::copy(AsBytes(path), entry.begin() + 1056);
    list.insert(list.end(), entry.begin(), entry.end());
  }
  return list;
}

TEST(ProtectedSoftware, IsReadEntryByEntryWithinEachEntry) {
  const Bytes old = ProgramList(1576, {L"c:\\other.exe", L"c:\\yuvo.exe"});
  EXPECT_TRUE(ListsProtectedSoftware(old, 419, "*\\yuvo.exe"));
  EXPECT_FALSE(ListsProtectedSoftware(old, 420, "*"));
  EXPECT_TRUE(ListsProtectedSoftware(ProgramList(1580, {L"a", CZvStringW(261, L'x') + L'y'}), 420, "x*y"));

  int matched = 0;
  ForEachMutation(old, 500, [&](ByteSpan list) { matched += ListsProtectedSoftware(list, 0, "*\\yuvo.exe"); });
  EXPECT_GT(matched, 0);
}

// One of the product's stores, as the product would use it.
class Store {
 public:
  Store(const char* name, const char* storagePath) : file(GetSentrelDataFolder() + name), m_path(storagePath) {
    opened = manager->SetFile(file.c_str(), nullptr);
  }

  HRESULT Write(const char* name, ByteSpan value) const {
    DWORD written = 0;
    return manager->Write(name, m_path, value.data(), value.size(), &written);
  }

  std::optional<CZvStringA> Read(const char* name) const {
    char value[64];
    DWORD size = 0;
    if (FAILED(manager->Read(name, m_path, value, sizeof value, &size))) return std::nullopt;
    return CZvStringA(value, size);
  }

  CZvBuffer Content() const { return FS::ReadAll(AnsiToWide(file)).value(); }

  const CZvStringA file;
  const CComPtr<IConfigMgr> manager = CreateRefCounted<CConfigMgrImp>();
  HRESULT opened;

 private:
  const char* m_path;
};

class Stores : public PretendProduct {
 protected:
  std::optional<DWORD> Flags() const {
    DWORD mask = 99;
    if (SUCCEEDED(product->GetProtectionFlags(&mask))) return mask;
    EXPECT_EQ(mask, 0u);
    return std::nullopt;
  }

  const Store rtp{"SMConfig.dat", kRtpPath};
  const Store vaultlet{"VltCfg.dat", kVaultletPath};
};

TEST_F(Stores, AValueIsReplacedWholeAndToldBySizeWhenItDoesNotFit) {
  for (const char* value : {"0123456789", "", "a longer value", "abc"}) {
    EXPECT_EQ(rtp.Write("Value", AsBytes(value)), S_OK);
    EXPECT_EQ(rtp.Read("Value"), value);
  }
  EXPECT_EQ(Store("SMConfig.dat", R"(\Medrix\MxRtp\Hips\)").Read("Value"), "abc");

  const auto config = CreateRefCounted<CConfigFile>();
  char small[] = "-";
  DWORD size = 99;
  EXPECT_EQ(config->Read("Value", small, sizeof small, &size), E_FAIL);
  EXPECT_EQ(size, 0u);
  ASSERT_EQ(config->Init(0), S_OK);
  EXPECT_EQ(config->Read("Value", small, sizeof small, &size), TYPE_E_BUFFERTOOSMALL);
  EXPECT_EQ(size, 3u);
  EXPECT_STREQ(small, "-");

  EXPECT_EQ(rtp.manager->DeleteFile(), S_OK);
  EXPECT_EQ(rtp.manager->DeleteFile(), E_FAIL);
  EXPECT_EQ(rtp.Read("Value"), std::nullopt);
}

TEST_F(Stores, AFileThatIsNoStoreIsLeftAloneAndItsMutexFree) {
  WriteTestFile(rtp.file, Bytes(2000, 'x'));
  EXPECT_EQ(Store("SMConfig.dat", kRtpPath).opened, S_FALSE);
  EXPECT_TRUE(FAILED(rtp.Write("Value", AsBytes("abc"))));
  EXPECT_EQ(Flags(), std::nullopt);
  EXPECT_EQ(rtp.Content(), CZvBuffer(Bytes(2000, 'x')));

  const NamedMutex mutex(StoreSetting::kDefaultMutex.Read().c_str());
  EXPECT_TRUE(std::async(std::launch::async, [&] { return static_cast<bool>(mutex.Lock(0ms)); }).get());
}

TEST_F(Stores, ProcessesTakeTurnsWithAStore) {
  ASSERT_TRUE(RunInOtherProcesses(3, [&](int process) {
    for (int round = 1; round <= 20; ++round) {
      ASSERT_EQ(rtp.Write(std::to_string(process).c_str(), AsBytes(std::to_string(round))), S_OK);
    }
  }));
  for (const char* name : {"0", "1", "2"}) EXPECT_EQ(rtp.Read(name), "20");
}

TEST_F(Stores, EachSwitchHasItsBit) {
  for (const auto& [switches, mask] :
       {std::pair<Switches, DWORD>{{1, 0, 0, 0, 1, 1, 1, 1}, 8}, {{0, 1}, 16}, {{0, 0, 1}, 4}, {{0, 0, 0, 1}, 2}}) {
    rtp.Write("RtpStateNew", BytesOf(switches));
    EXPECT_EQ(Flags(), mask);
  }

  // The lowest bit needs the account safe both switched on and guarding the client.
  vaultlet.Write("ConfigVersion", BytesOf(420));
  for (const auto& [enabled, program, mask] : {std::tuple<DWORD, LPCWSTR, DWORD>{1, L"C:\\Bin\\Yuvo.exe", 3},
                                               {0, L"C:\\Bin\\Yuvo.exe", 2},
                                               {1, L"C:\\Bin\\Other.exe", 2}}) {
    vaultlet.Write("GlobalConfig", BytesOf(std::array<DWORD, 5>{0, 0, 0, enabled, 0}));
    vaultlet.Write("ProtectedSoftware", ProgramList(1580, {program}));
    EXPECT_EQ(Flags(), mask);
  }
}

TEST_F(Stores, AnOldRecordIsCarriedOverWithoutTurningTheVulnerabilitySwitchOn) {
  rtp.Write("RtpState", BytesOf(Switches{0, 1, 0, 0, 9}));
  EXPECT_EQ(Flags(), 18u);
  EXPECT_EQ(rtp.Read("RtpStateNew"), AsChars(BytesOf(Switches{0, 1, 0, 1, 9})));
  EXPECT_EQ(rtp.Read("VulRtpState"), std::nullopt);
}

TEST_F(Stores, ARecordThatCannotBeReadIsNeverOverwritten) {
  for (const char* name : {"RtpState", "RtpStateNew"}) {
    rtp.Write(name, Bytes(36, 1));
    const CZvBuffer before = rtp.Content();
    EXPECT_EQ(Flags(), std::nullopt) << name;
    EXPECT_EQ(rtp.Content(), before) << name;
    rtp.Write("RtpState", BytesOf(Switches{1}));
  }
}

TEST_F(Stores, TheAccountSafeNeedsItsLibraryAndKeepsTheLastWholeRecord) {
  const auto config = CreateRefCounted<CVaultletConfig>();
  VaultletGlobalConfig record{};
  EXPECT_EQ(config->GetGlobalConfig(TRUE, &record), E_FAIL);

  Install();
  EXPECT_EQ(config->Init(0), E_FAIL);
  EXPECT_EQ(vaultlet.Read("ConfigInitialized"), std::nullopt);
  Put("VltLib.dat", "root.cer");
  EXPECT_EQ(config->Init(0), S_OK);
  EXPECT_EQ(vaultlet.Read("ConfigInitialized"), AsChars(BytesOf(1)));

  const auto fromStore = [&] {
    EXPECT_EQ(config->GetGlobalConfig(TRUE, &record), S_OK);
    return std::bit_cast<std::array<DWORD, 5>>(record);
  };
  EXPECT_THAT(fromStore(), testing::ElementsAre(1, 1, 1, 0, 0));
  EXPECT_EQ(config->SetGlobalConfig({{5, 6, 7}, 8, 9}), S_OK);
  vaultlet.Write("GlobalConfig", Bytes(16));
  EXPECT_THAT(fromStore(), testing::ElementsAre(5, 6, 7, 8, 9));
}

TEST_F(Stores, TheManagerLetsGoOfItsConfigurationsAndLeavesTheCallersApartmentAlone) {
  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  const auto manager = CreateRefCounted<CVaultletMgr>();
  const auto first = CreateRefCounted<CVaultletConfig>();
  manager->Init(0);
  manager->SetConfig(first);
  manager->SetConfig(CreateRefCounted<CVaultletConfig>());
  first->AddRef();
  EXPECT_EQ(first->Release(), 1u);

  manager->Uninit(0);
  EXPECT_EQ(CoInitialize(nullptr), RPC_E_CHANGED_MODE);
}

}  // namespace
