// The installation, its versions and its programs, as the host asks about them.

#include <sharekit/file.h>

#include "pretend_product.h"
#include "security/product/versions.h"
#include "support/test_clock.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using enum SentrelSetupStatus;

class Facade : public PretendProduct {
 protected:
  SentrelSetupStatus SetupStatus(bool verify) const {
    SentrelSetupStatus status{99};
    EXPECT_EQ(product->GetSetupStatus(&status, verify), S_OK);
    return status;
  }

  // What the pretend program recorded of its start.
  CZvStringA TakeStartOf(const char* program) const {
    const CZvStringW record = AnsiToWide(folder + '\\' + program + ".started");
    std::optional<CZvBuffer> content;
    EXPECT_TRUE(PumpUntil([&] { return (content = FS::ReadAll(record)).has_value(); }));
    FS::DeleteFileW(record);
    return CZvStringA(AsChars(content.value_or(CZvBuffer())));
  }
};

TEST_F(Facade, TellsAbsentIntactIncompleteAndTamperedInstallationsApart) {
  TrustTestRoot();
  EXPECT_EQ(SetupStatus(false), NotInstalled);

  constexpr char kUpdater[] = "SMUpdate\\SentrelUpdate.exe";
  constexpr char kOldUpdater[] = "SMUpdate\\SentrelMgrUpdate.exe";
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> changes;
    SentrelSetupStatus unverified, verified;
  } installations[] = {
      {"whole", {}, Intact, Intact},
      {"only the old updater", {{kUpdater, nullptr}, {kOldUpdater, "signed1.exe"}}, Intact, Intact},
      {"one good updater of two", {{kOldUpdater, "unsigned.exe"}}, Intact, Intact},
      {"no updater", {{kUpdater, nullptr}}, Damaged, Damaged},
      {"no tray", {{"SentrelTray.exe", nullptr}}, Damaged, Damaged},
      {"no protection", {{"SentrelRTP.exe", nullptr}}, Damaged, Damaged},
      {"tampered updater", {{kUpdater, "tampered.exe"}}, Intact, Damaged},
      {"tampered protection", {{"SentrelRTP.exe", "tampered.exe"}}, Intact, Damaged},
      {"unsigned tray", {{"SentrelTray.exe", "unsigned.exe"}}, Intact, Damaged},
  };
  for (const auto& [name, changes, unverified, verified] : installations) {
    Install(name);
    for (const auto& [file, sample] : changes) Put(file, sample);
    EXPECT_EQ(SetupStatus(false), unverified) << name;
    EXPECT_EQ(SetupStatus(true), verified) << name;
  }
}

TEST_F(Facade, RefusesNullPointers) {
  Install();
  for (const HRESULT result :
       {product->GetSetupStatus(nullptr, FALSE), product->GetRtpRunStatus(nullptr), product->StartTrojanScan(nullptr),
        product->GetProductVersion(nullptr, 8), product->GetStatusReport(nullptr), product->GetProtectionFlags(nullptr),
        product->GetTrayAutoRunStatus(nullptr)}) {
    EXPECT_EQ(result, E_FAIL);
  }
  EXPECT_EQ(product->GetProductBuild(nullptr), S_OK);
}

TEST_F(Facade, HandsOutATerminatedVersionTextOrNone) {
  std::vector<wchar_t> text(8, L'#');
  EXPECT_EQ(product->GetProductVersion(text.data(), 8), E_FAIL);

  SetMachineValue(kProductKey, "Version", "4.6.2.8");
  EXPECT_EQ(product->GetProductVersion(text.data(), 0), E_FAIL);
  EXPECT_EQ(product->GetProductVersion(text.data(), 8), S_OK);
  EXPECT_STREQ(text.data(), L"4.6.2.8");
  EXPECT_EQ(product->GetProductVersion(text.data(), 4), S_OK);
  EXPECT_STREQ(text.data(), L"4.6");

  SetMachineValue(kProductKey, "Version", CZvStringA(130, '1'));
  EXPECT_EQ(product->GetProductVersion(text.data(), 8), E_FAIL);
  SetMachineValue(kProductKey, "Version", REG_BINARY, AsBytes(L"4.6"));
  EXPECT_EQ(product->GetProductVersion(text.data(), 8), E_FAIL);
}

TEST_F(Facade, ReadsVersionNumbers) {
  const struct {
    const char* text;
    DWORD build;
    UINT64 packed;
  } versions[] = {
      {"4.6.2.8", 2, 0x0004'0006'0002'0008},
      {"1.2.33", 33, 0x0001'0002'0021'0000},
      {"1.2", 0, 0x0001'0002'0000'0000},
      {"", 0, 0},
      {"65535.65536.70000.123456.9", 70000, 0xFFFF'0001'1171'3039},
  };
  for (const auto& [text, build, packed] : versions) {
    SetMachineValue(kProductKey, "Version", text);
    DWORD read = 99;
    EXPECT_EQ(product->GetProductBuild(&read), S_OK);
    EXPECT_EQ(read, build) << text;
    EXPECT_EQ(ParseDottedVersion(text), packed) << text;
  }

  Tolvlib::CFileVersionInfo file;
  ASSERT_TRUE(file.Create(Sample("signed3.exe").c_str()));
  EXPECT_EQ(file.GetFileVersion(0), 3);
  EXPECT_EQ(file.GetProductVersion(3), 9);
  EXPECT_EQ(file.GetProductVersion(4), 0);
  EXPECT_FALSE(file.Create(Sample("root.cer").c_str()));
  EXPECT_EQ(file.GetFileVersion64(), 0u);
}

TEST_F(Facade, KnowsWhetherItsOwnTrayStartsWithWindows) {
  Install();
  SentrelAutoRunStatus status{};
  EXPECT_EQ(product->GetTrayAutoRunStatus(&status), E_FAIL);
  EXPECT_EQ(status, SentrelAutoRunStatus::NoEntry);

  SetMachineValue(kRunKey, " SentrelTray", '"' + folder + "\\SentrelTray.exe\" /regrun");
  EXPECT_EQ(product->GetTrayAutoRunStatus(&status), S_OK);
  EXPECT_EQ(status, SentrelAutoRunStatus::FromProductFolder);

  // Fills the reader's buffer to the last byte, with no terminator.
  SetMachineValue(kRunKey, " SentrelTray", REG_BINARY, AsBytes(CZvStringA(240, 'x') + "\\SentrelTray.exe"));
  EXPECT_EQ(product->GetTrayAutoRunStatus(&status), S_OK);
  EXPECT_EQ(status, SentrelAutoRunStatus::Elsewhere);
}

TEST_F(Facade, StartsTheProductWithTheSwitchesOfEachAction) {
  Install();
  const char* const switches[] = {"/FROM_Yuvo /TAB_HOME /ACT_NONE",    "/FROM_Yuvo /TAB_VUL /ACT_START",
                                  "/FROM_Yuvo /TAB_TROJAN /ACT_START", "-s",
                                  "/FROM_Yuvo /TAB_RTP /ACT_START",    "##parent=Yuvo2010",
                                  "##parent=Yuvo2010&page=upgrade",    "/FROM_Yuvo"};
  for (int action = 0; action < std::ssize(switches); ++action) {
    ASSERT_EQ(product->LaunchProduct(SentrelAction{action}), S_OK) << action;
    EXPECT_THAT(TakeStartOf(action == 3 ? "SentrelRTP.exe" : "SentrelMgr.exe"),
                HasSubstr(CZvStringA(" ") + switches[action] + '\n'));
  }
}

TEST_F(Facade, SaysSoWhenNothingWasStarted) {
  EXPECT_EQ(product->LaunchProduct(SentrelAction::Home), E_FAIL);

  Install();
  Put("SentrelRTP.exe", nullptr);
  EXPECT_EQ(product->LaunchProduct(SentrelAction::StartRtp), E_FAIL);

  Put("SentrelMgr.broken", "root.cer");
  for (const char* program : {"\\Gone.exe", "\\SentrelMgr.broken"}) {
    SetMachineValue(kProductKey, "ExeString", folder + program);
    EXPECT_EQ(product->LaunchProduct(SentrelAction::Home), E_FAIL) << program;
    EXPECT_EQ(product->StartTrojanScan(folder.c_str()), E_FAIL) << program;
  }
}

TEST_F(Facade, AScanGetsExactlyThePathThatWasAskedFor) {
  Install();
  for (const CZvStringA& path : {folder + "\\SentrelTray.exe", folder + '\\', CZvStringA("C:\\windows")}) {
    ASSERT_EQ(product->StartTrojanScan(path.c_str()), S_OK);
    const CZvStringA start = TakeStartOf("SentrelMgr.exe");
    EXPECT_THAT(start, HasSubstr("/ScanTask \"" + path));
    EXPECT_THAT(start, EndsWith("\n/TAB_TROJAN\n/ScanTask\n" + path));
  }

  const CZvStringA tooLong = folder + CZvStringA(260, '\\') + "SentrelTray.exe";
  for (const CZvStringA& path : {folder + "\\missing", tooLong, folder + R"(\" /Uninstall "\..\SentrelTray.exe)"}) {
    EXPECT_EQ(product->StartTrojanScan(path.c_str()), E_FAIL) << path;
  }
}

}  // namespace
