#include "services/reports/data_report_mgr.h"

#include <basekit/contact.h>
#include <gmock/gmock.h>
#include <sharekit/convert.h>
#include <sharekit/file.h>
#include <sharekit/system.h>
#include <signdeck/class_ids.h>

#include "host/core/platform.h"
#include "host/core/signdeck_library.h"
#include "services/reports/op_report_file.h"
#include "services/tea.h"
#include "support/log_file.h"
#include "support/mutations.h"
#include "support/report_recorder.h"
#include "support/test_clock.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr DWORD kSelf = 99;
const TeaKey kKey = *TeaKeyFromText(L"A9C05F3B6D81E7F2");

// The layout is spelt out here rather than taken from the code under test.
CZvBuffer Record(uint64_t id, CZvStringW name, uint32_t count) {
  name.resize(48);
  CZvBuffer record(BytesOf(id));
  record.Append(AsBytes(name));
  record.Append(BytesOf(count));
  record.Append(AsBytes("pad!"));
  return record;
}

CZvBuffer Content(const std::vector<CZvBuffer>& records, std::optional<uint32_t> claimedCount = {}) {
  CZvBuffer content(BytesOf(claimedCount.value_or(records.size())));
  content.Append(AsBytes("head"));
  for (const CZvBuffer& record : records) content.Append(record);
  return CZvBuffer(content.Bytes().first(content.GetSize() - 4));
}

class DataReports : public testing::Test {
 protected:
  DataReports() {
    FS::DeleteDirectory(folder);
    Util::Contact::SetSelf({.uin = kSelf});
    manager->Initialize();
  }
  ~DataReports() override {
    FS::DeleteDirectory(folder);
    Util::DataReport::ReleaseCodecs();
  }

  void Store(ByteSpan plain, const TeaKey& key = kKey) {
    ASSERT_TRUE(FS::WriteAtomically(path, TeaEncrypt(plain, key)));
  }
  CZvBuffer Stored() const { return FS::ReadAll(path).value_or(CZvBuffer()); }

  template <class Sink>
  CComQIPtr<Sink> SinkOf() const {
    CComPtr<IUnknown> sink;
    manager->GetEventSink(__uuidof(Sink), 0, 0, &sink);
    return sink;
  }

  const CZvStringW path = GetOpReportFilePath();
  const CZvStringW folder = FS::GetParentDirectory(path);
  host::Platform platform;
  const CComPtr<ReportRecorder> reports = ReportRecorder::Subscribe();
  CComPtr<CComObject<CLoginDataReportMgr>> manager = CreateComObject<CLoginDataReportMgr>();
};

TEST_F(DataReports, ReportsWhatIsDueAndRewritesTheRestAsLaidOut) {
  const CZvStringW fullName(48, L'n');
  const CZvBuffer other = Record(7, L"other", 1);
  const CZvBuffer highWord = Record(uint64_t{1} << 32 | kSelf, L"high", 1);
  const CZvBuffer nameless = Record(8, L"", 1);
  Store(Content({Record(0, L"any", 2), other, Record(kSelf, L"never", 0), Record(kSelf, L"twin", 1), highWord,
                 Record(kSelf, L"twin", 1), nameless, Record(0, fullName, 1)}));

  SinkOf<ILoginStateSink>()->OnLoginStateReport();

  // The last record fills each gap.
  EXPECT_THAT(reports->heard, ElementsAre(L"any", L"any", fullName, L"twin", L"twin"));
  EXPECT_EQ(CZvBuffer(TeaDecrypt(Stored(), kKey).value()), Content({nameless, other, highWord}));
  EXPECT_THAT(path, testing::EndsWith(L"\\Local\\Ovantic\\Misc\\YuvoOpReportFile.opr"));
}

TEST_F(DataReports, ConsumesTheFileAndItsFolderOnTheHostsCommand) {
  Store(Content({Record(0, L"0x8002858", 2), Record(kSelf, L"0x8002859", 1)}));
  const auto commands = SinkOf<IHostCommandSink>();
  VARIANT result{};
  commands->OnHostCommand(0, 10, {}, &result);
  EXPECT_EQ(V_VT(&result), VT_EMPTY);
  EXPECT_THAT(reports->heard, IsEmpty());

  commands->OnHostCommand(0, 11, {}, &result);
  EXPECT_EQ(V_VT(&result), VT_BOOL);
  EXPECT_EQ(V_BOOL(&result), VARIANT_TRUE);
  EXPECT_THAT(reports->heard, ElementsAre(L"0x8002858", L"0x8002858", L"0x8002859"));
  EXPECT_FALSE(FS::IsDirectoryExist(folder));

  EXPECT_FALSE(SinkOf<ISigndeckEventSink>());
  Store(Content({Record(0, L"after the manager has gone", 1)}));
  manager.Reset();
  commands->OnHostCommand(0, 11, {}, nullptr);
  EXPECT_EQ(reports->heard.size(), 3u);
}

TEST_F(DataReports, ListensOnTheBusOnceTheHostHasStartedItAndLetsTheDllUnload) {
  {
    host::SigndeckLibrary library(platform.GetCore());
    ASSERT_TRUE(library.StartService<ILoginDataReportMgr>(CLSID_LoginDataReportMgr));
    Store(Content({Record(0, L"at login", 1)}));
    FireEvent(&ILoginStateSink::OnLoginStateReport, L"OnLoginStateReport");
    Store(Content({Record(0, L"on command", 1)}));
    FireEvent(&IHostCommandSink::OnHostCommand, L"OnHostCommand", 0, kHostCommandOpReport, VARIANT{}, nullptr);
  }
  EXPECT_THAT(reports->heard, ElementsAre(L"at login", L"on command"));
  EXPECT_FALSE(GetModuleHandleW(L"Signdeck.dll"));
}

TEST_F(DataReports, LeavesADamagedFileUnchanged) {
  const CZvBuffer due = Record(0, L"due", 1);
  const CZvBuffer whole = Content({due, due});
  const std::pair<const char*, std::vector<BYTE>> files[] = {
      {"too short", std::vector<BYTE>(111)},
      {"too long", TeaEncrypt(Content(std::vector(20'000, due)), kKey)},
      {"another key", TeaEncrypt(whole, TeaKey{})},
      {"cut inside the last count", TeaEncrypt(whole.Bytes().first(whole.GetSize() - 1), kKey)},
      {"more records than text", TeaEncrypt(Content({due, due}, 3), kKey)},
      {"a count whose size wraps", TeaEncrypt(Content({due, due}, 0x10000001), kKey)},
  };
  for (const auto& [damage, bytes] : files) {
    ASSERT_TRUE(FS::WriteAtomically(path, bytes));
    DoOpReport();
    EXPECT_THAT(reports->heard, IsEmpty()) << damage;
    EXPECT_EQ(Stored(), CZvBuffer(bytes)) << damage;
  }

  ForEachMutation(whole, 200, [&](ByteSpan plain) {
    Store(plain);
    if (const auto content = ReadOpReportFile()) {
      EXPECT_LE(4 + 112 * content->records.size(), plain.size());
    }
  });
}

TEST_F(DataReports, DropsTheDueRecordsWithoutANameAndReportsTheRest) {
  const CZvBuffer other = Record(7, L"other", 1);
  const CZvBuffer namelessOther = Record(8, L"", 1);
  Store(Content({Record(0, L"", 2), other, Record(kSelf, L"due", 1), namelessOther, Record(kSelf, L"", 1)}));

  DoOpReport();
  EXPECT_THAT(reports->heard, ElementsAre(L"due"));
  EXPECT_EQ(CZvBuffer(TeaDecrypt(Stored(), kKey).value()), Content({namelessOther, other}));
  EXPECT_THAT(ReadLog(), testing::HasSubstr("a record without a name is dropped, dwCount = 2"));
}

TEST_F(DataReports, KeepsTheOldFileWhenTheNewOneCannotTakeItsPlace) {
  Store(Content({Record(7, L"other", 1), Record(8, L"another", 1)}));
  const CZvBuffer before = Stored();
  auto content = ReadOpReportFile().value();
  content.records.pop_back();

  const UniqueHandle reader(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
  WriteOpReportFile(content);
  EXPECT_EQ(Stored(), before);
  EXPECT_THAT(FS::ListFiles(folder), ElementsAre(path));
}

TEST_F(DataReports, TakesTheKeyFromTheSettings) {
  FS::WriteAtomically(Util::Sys::GetProfileDir() + L"\\platform.ini",
                      AsBytes("[SigndeckConfig]\r\nOpReportKey=0123456789abcdef\r\n"));
  Store(Content({Record(0, L"due", 1)}), *TeaKeyFromText(L"0123456789abcdef"));
  DoOpReport();
  EXPECT_THAT(reports->heard, ElementsAre(L"due"));
}

TEST_F(DataReports, EncodesTheBannersWholeSecondsAndDownloads) {
  const auto takeReport = [] { return Util::Encode::Encode16(Util::DataReport::TakeReports()[0x10001002]); };
  TestClock clock;
  const auto show = [&](ZvClock::duration time) {
    manager->BannerShowStart();
    ZvClock::Sleep(time);
  };

  show(10s);
  show(2900ms);
  EXPECT_EQ(manager->BannerShowEnd(), S_OK);
  EXPECT_EQ(manager->BannerShowEnd(), S_FALSE);
  show(256s);
  manager->BannerShowEnd();
  manager->BannerDownloaded();
  EXPECT_EQ(takeReport(), L"0102020102020100");
  EXPECT_EQ(takeReport(), L"");

  show(24h);
  manager->BannerShowEnd();
  EXPECT_EQ(takeReport(), L"0102ffff02020000");
}

}  // namespace
