// The status record and the protection snapshot, against a real service and real processes.

#include <sharekit/file.h>
#include <shlobj.h>
#include <winsvc.h>

#include <numeric>

#include "pretend_product.h"
#include "security/machine_id/seq_id_generator.h"
#include "security/product/rtp_state.h"
#include "security/system/claimed_file.h"
#include "security/system/environment.h"

namespace {

using testing::ElementsAre;
using Bytes = std::vector<BYTE>;

constexpr char kLoadedDriver[] = R"(\SystemRoot\SYSTEM32\drivers\mountmgr.sys)";
constexpr BYTE kUntouched = 0xEE;

// The record as the host's wire format has it, built without the struct.
class ExpectedRecord {
 public:
  ExpectedRecord() { std::ranges::copy(CSeqIDGenerator().GetSeqId().value(), bytes.begin()); }

  ExpectedRecord& At(size_t offset, const Bytes& values) {
    std::ranges::copy(values, bytes.begin() + offset);
    return *this;
  }

  Bytes bytes = Bytes(354, kUntouched);
};

class Status : public PretendProduct {
 protected:
  Bytes Report(HRESULT expected) const {
    Bytes record(354, kUntouched);
    EXPECT_EQ(product->GetStatusReport(reinterpret_cast<SentrelStatusReport*>(record.data())), expected);
    return record;
  }

  void StartProcess(const char* program) const {
    CZvStringA command = '"' + folder + '\\' + program + "\" --stay";
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(
        CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
    const UniqueHandle process(started.hProcess), thread(started.hThread);
  }

  // Each item as "state" or "state/error".
  CZvStringW Snapshot() const {
    CZvStringW text;
    for (const RtpStateSnapshot snapshot = GetRtpState(folder).value(); const RtpStateItem& item : snapshot) {
      text += item.error ? Format(L"%lu/%lu ", item.state, item.error) : Format(L"%lu ", item.state);
    }
    return Trim(text);
  }

  bool InOrder() const {
    SentrelRtpStatus status{99};
    EXPECT_EQ(product->GetRtpRunStatus(&status), S_OK);
    return status == SentrelRtpStatus::InOrder;
  }

  const CZvStringW reportFile = GetSpecialFolder(CSIDL_COMMON_APPDATA, true) + LR"(\Ovantic\SentrelMgr\SMReport.dat)";
};

TEST_F(Status, TheRecordOfAnInstallationIsRightFieldByField) {
  TrustTestRoot();
  Install();
  Put("SentrelMgr.exe", "tampered.exe");
  Put("SentrelRTP.exe", "signed3.exe");
  Put("OvsKsp.sys", "signed4.exe");
  InstallService(SERVICE_DEMAND_START);
  InstallDriver(kLoadedDriver);
  SetMachineValue(kDriverKey, "Start", 0x00050004);
  SetMachineValue(kRunKey, " SentrelTray", R"(C:\Elsewhere\SentrelTray.exe)");
  StartProcess("sentreltray.exe");
  Bytes message(1000);
  std::iota(message.begin(), message.end(), BYTE{7});
  ASSERT_TRUE(FS::WriteAtomically(reportFile, message));

  message.resize(256);
  EXPECT_EQ(Report(S_OK), ExpectedRecord()
                              .At(16, {8, 0, 2, 0, 6, 0, 4, 0})
                              .At(24, {1, 1, 1})
                              .At(27, {3, 2, 1, 1, 1})
                              .At(32, {3, 0, 0x10, 1, 4, 0, 1, 0})
                              .At(40, {1, 1, 2, 1})
                              .At(45, {1, 2, 3})
                              .At(48, {3, 0, 2, 0, 6, 0, 4, 0})
                              .At(56, {2, 0, 2, 0, 6, 0, 4, 0})
                              .At(64, {1, 0, 2, 0, 6, 0, 4, 0})
                              .At(72, {4, 0, 2, 0, 6, 0, 4, 0})
                              .At(96, {0, 1})
                              .At(98, message)
                              .bytes);
  EXPECT_FALSE(FS::IsFileExist(reportFile));
}

TEST_F(Status, WithoutAnInstallationOnlyARunningProtectionMakesTheReportSucceed) {
  ExpectedRecord expected;
  expected.At(16, Bytes(8)).At(24, {2, 2, 2}).At(40, {2, 2, 2, 2}).At(45, {2, 2, 2}).At(48, Bytes(32));
  EXPECT_EQ(Report(E_FAIL), expected.bytes);

  folder = TestPath("Unregistered");
  Put("SentrelRTP.exe", "unsigned.exe");
  StartProcess("SentrelRTP.exe");
  ASSERT_TRUE(FS::WriteAtomically(reportFile, {}));
  EXPECT_EQ(Report(S_OK), expected.At(46, {1}).At(96, {0, 0}).bytes);
  EXPECT_FALSE(FS::IsFileExist(reportFile));
}

TEST_F(Status, AReportThatTheProductIsStillWritingWaitsForTheNextRecord) {
  Bytes message(10, 7);
  ASSERT_TRUE(FS::WriteAtomically(reportFile, message));
  {
    const UniqueHandle writer(CreateFileW(reportFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(writer);
    EXPECT_EQ(Report(E_FAIL)[96], kUntouched);
    EXPECT_TRUE(FS::IsFileExist(reportFile));
  }
  const Bytes record = Report(E_FAIL);
  EXPECT_EQ(Bytes(record.begin() + 96, record.begin() + 108), (Bytes{10, 0, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}));
  EXPECT_FALSE(FS::IsFileExist(reportFile));
}

// A report that the product writes while the last one is being taken must not be deleted with it.
TEST_F(Status, AReportWrittenWhileTheLastIsTakenIsRefusedAndThenKept) {
  ASSERT_TRUE(FS::WriteAtomically(reportFile, Bytes(4, 1)));
  const auto write = [&](BYTE value) {
    const UniqueHandle file(CreateFileW(reportFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.Get(), &value, 1, &written, nullptr) && written == 1;
  };
  {
    const ClaimedFile taken(reportFile);
    ASSERT_EQ(taken.Read(256), Bytes(4, 1));
    EXPECT_FALSE(write(2));
    ASSERT_TRUE(taken.Delete());
    EXPECT_FALSE(write(3));
  }
  EXPECT_FALSE(FS::IsFileExist(reportFile));
  ASSERT_TRUE(write(4));
  const Bytes record = Report(E_FAIL);
  EXPECT_EQ(Bytes(record.begin() + 96, record.begin() + 99), (Bytes{1, 0, 4}));
  EXPECT_FALSE(FS::IsFileExist(reportFile));
}

// The product's file names alone lead to the root of the current drive, where other programs of those names may be.
TEST_F(Status, WithoutAFolderThereIsNoInstallation) {
  char current[MAX_PATH];
  ASSERT_TRUE(GetCurrentDirectoryA(MAX_PATH, current));
  // On C:, which belongs to this prefix; the drive of the test's folder is shared with everything else here.
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
  folder = "C:";
  const ScopeExit cleanUp([&] {
    DeleteFileA((folder + "\\SentrelRTP.exe").c_str());
    DeleteFileA((folder + "\\SentrelTray.exe").c_str());
    SetCurrentDirectoryA(current);
  });
  Put("SentrelRTP.exe", "signed1.exe");
  Put("SentrelTray.exe", "signed2.exe");
  SetMachineValue(kRunKey, " SentrelTray", R"(C:\Elsewhere\SentrelTray.exe)");

  for (const bool registered : {false, true}) {
    if (registered) SetMachineValue(kProductKey, "InstallDir", "");
    const Bytes record = Report(E_FAIL);
    EXPECT_EQ(Bytes(record.begin() + 27, record.begin() + 32), Bytes(5, kUntouched)) << registered;
    EXPECT_EQ(record[47], 3) << registered;
    EXPECT_EQ(Bytes(record.begin() + 48, record.begin() + 80), Bytes(32)) << registered;

    SentrelAutoRunStatus tray{};
    EXPECT_EQ(product->GetTrayAutoRunStatus(&tray), S_OK);
    EXPECT_EQ(tray, SentrelAutoRunStatus::Elsewhere) << registered;
    SentrelSetupStatus setup{};
    EXPECT_EQ(product->GetSetupStatus(&setup, FALSE), S_OK);
    EXPECT_EQ(setup, SentrelSetupStatus::NotInstalled) << registered;
  }
}

TEST_F(Status, ProtectionIsInOrderOnceDriverAndServiceRun) {
  EXPECT_FALSE(InOrder());
  Install();
  EXPECT_EQ(Snapshot(), L"10/2 10/2 10/2 10/2 30/1060 31/1060 30/1060");

  InstallDriver(kLoadedDriver);
  InstallService(SERVICE_AUTO_START);
  EXPECT_EQ(Snapshot(), L"1 1 1 1 1 2 1");
  EXPECT_FALSE(InOrder());

  StartRtpService();
  EXPECT_TRUE(InOrder());
  DeleteMachineValue(kProductKey, "InstallDir");
  EXPECT_FALSE(InOrder());
}

TEST_F(Status, TheSnapshotSaysWhatIsWrong) {
  Install();
  InstallService(SERVICE_DEMAND_START);
  SetMachineValue(kDriverKey, "autostart", 1);
  EXPECT_EQ(Snapshot(), L"14/2 11/2 12/2 13/2 2 2 1");

  SetMachineValue(kDriverKey, "ImagePath", "drivers\\OvsKsp.sys");
  SetMachineValue(kDriverKey, "Start", SERVICE_DEMAND_START);
  SetMachineValue(kDriverKey, "Type", SERVICE_FILE_SYSTEM_DRIVER);
  SetMachineValue(kDriverKey, "InstallDir", "C:\\Elsewhere");
  EXPECT_EQ(Snapshot(), L"2 2 2 2 2 2 1");

  // A driver that the kernel lists under another name is found by its device.
  ASSERT_TRUE(DefineDosDeviceA(DDD_RAW_TARGET_PATH, "OvsKSP", R"(\Device\Null)"));
  EXPECT_EQ(Snapshot(), L"1 2 2 2 2 2 1");
  DefineDosDeviceA(DDD_REMOVE_DEFINITION, "OvsKSP", nullptr);
}

TEST(Protection, CountsTheDriverOnlyWhereThereIsOne) {
  EXPECT_TRUE(IsDriverCheckedOs(7601, /*isWow64=*/false));
  EXPECT_FALSE(IsDriverCheckedOs(7601, /*isWow64=*/true));
  EXPECT_FALSE(IsDriverCheckedOs(9200, /*isWow64=*/false));

  const auto itemsThatMatter = [](bool driverCounts) {
    std::vector<DWORD> ids;
    for (size_t failing = 0; failing < RtpStateSnapshot().size(); ++failing) {
      RtpStateSnapshot snapshot = GetRtpState("C:\\Any").value();
      for (RtpStateItem& item : snapshot) item.state = RtpItemState::Yes;
      snapshot[failing].state = RtpItemState::No;
      if (!IsProtectionInOrder(snapshot, driverCounts)) ids.push_back(static_cast<DWORD>(snapshot[failing].id));
    }
    return ids;
  };
  EXPECT_THAT(itemsThatMatter(true), ElementsAre(0x1001, 0x1004, 0x2001, 0x2002, 0x2003));
  EXPECT_THAT(itemsThatMatter(false), ElementsAre(0x2001, 0x2002, 0x2003));
}

}  // namespace
