#include "services/ipc_reporter.h"

#include <gmock/gmock.h>
#include <sharekit/clock.h>
#include <sharekit/convert.h>
#include <sharekit/file.h>
#include <sharekit/handle.h>

#include <future>

#include "host/core/platform.h"
#include "services/report_ids.h"
#include "services/usage_counters.h"
#include "support/log_file.h"
#include "support/other_process.h"
#include "support/report_recorder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Counters : public testing::Test {
 protected:
  Counters() {
    reporter->Initialize();
    platform.GetCore().RegisterService<IIPCReporter>(reporter);
  }

  std::vector<CZvStringW> Report() {
    reporter->DoRealReport();
    return std::exchange(recorder->heard, {});
  }

  host::Platform platform;
  CComPtr<CComObject<CIPCReporter>> reporter = CreateComObject<CIPCReporter>();
  CComPtr<ReportRecorder> recorder = ReportRecorder::Subscribe();
};

TEST_F(Counters, SavedByOneProcessAreReportedOnceByAnother) {
  ASSERT_TRUE(RunInOtherProcesses(1, [&](int) {
    ReportById(ReportId8002859);
    ReportById(ReportId8002858);
    ReportById(L"0x0");
    reporter->AddCount(0x8002858, 3);
    SaveReportCounters(L"10001");
    EXPECT_THAT(Report(), IsEmpty());
  }));

  EXPECT_EQ(reporter->BeginLoad(L"10002"), E_FAIL);
  ASSERT_EQ(reporter->BeginLoad(L"10001"), S_OK);
  EXPECT_THAT(Report(), ElementsAre(L"134228056=4", L"134228057=1"));
  EXPECT_THAT(Report(), IsEmpty());
  EXPECT_EQ(reporter->BeginLoad(L"10001"), E_FAIL);
}

TEST_F(Counters, LoadDropsWhatCarriesNoInformation) {
  reporter->AddCount(5, 0);
  reporter->AddCount(7, 2);
  reporter->SetStateBit(3, 0);
  reporter->SetStateByte(130, 0);
  reporter->SetStateByte(-1, 9);
  ASSERT_EQ(reporter->SaveCounters(L"10001"), S_OK);
  ASSERT_EQ(reporter->BeginLoad(L"10001"), S_OK);

  DataArray items;
  EXPECT_EQ(reporter->ExportStateBits(&items), E_FAIL);
  ASSERT_EQ(reporter->ExportStateBytes(&items), S_OK);
  ASSERT_EQ(items.Count(), 1u);
  EXPECT_EQ(items.At(0).Get(StateByteItem::kIndex), 130);
  ASSERT_EQ(reporter->ExportBigTArray(&items), S_OK);
  ASSERT_EQ(items.Count(), 1u);
  EXPECT_EQ(items.At(0).Get(CounterItem::kId), 7u);
  EXPECT_EQ(reporter->SaveCounters(L"10001"), E_FAIL) << "the exports have moved everything out";
}

TEST_F(Counters, OutliveASaveThatFails) {
  reporter->IncrementCount(7);

  ASSERT_TRUE(FS::CreateDirectoryW(GetCounterFilePath(L"blocked")));
  EXPECT_EQ(reporter->SaveCounters(L"blocked"), E_FAIL);
  EXPECT_EQ(reporter->SaveCounters(L""), E_FAIL);
  reporter->Uninitialize();
  EXPECT_EQ(reporter->SaveCounters(L"10001"), E_FAIL) << "there is no mutex to wait for";

  reporter->Initialize();
  ASSERT_EQ(reporter->SaveCounters(L"10001"), S_OK);
  ASSERT_EQ(reporter->BeginLoad(L"10001"), S_OK);
  EXPECT_THAT(Report(), ElementsAre(L"7=1"));

  const NamedMutex mutex(CounterFileMutexName);
  const auto isFree = [&] { return static_cast<bool>(mutex.Lock(0ms)); };
  EXPECT_TRUE(std::async(std::launch::async, isFree).get());
}

TEST_F(Counters, ADamagedFileIsSetAsideAndLoadsNothing) {
  const CZvStringW path = GetCounterFilePath(L"10001");
  ASSERT_TRUE(FS::WriteAtomically(path, AsBytes("not a bag")));
  EXPECT_EQ(reporter->BeginLoad(L"10001"), E_FAIL);
  EXPECT_FALSE(FS::IsFileExist(path));
  EXPECT_EQ(AsChars(FS::ReadAll(path + L".damaged").value()), "not a bag");
  EXPECT_THAT(ReadLog(), HasSubstr("a damaged counter file is set aside as " +
                                   Util::Convert::Utf8FromWS(FS::ConvertToPureFile(path))));
  EXPECT_EQ(reporter->BeginLoad(L"10001"), E_FAIL);
}

TEST_F(Counters, AFileThatAnotherProcessHoldsIsLeftForTheNextLoad) {
  const CZvStringW path = GetCounterFilePath(L"10001");
  reporter->AddCount(7, 2);
  ASSERT_EQ(reporter->SaveCounters(L"10001"), S_OK);
  {
    const UniqueHandle held(
        CreateFileW(FS::ConvertToPureFile(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    EXPECT_EQ(reporter->BeginLoad(L"10001"), E_FAIL);
    EXPECT_THAT(ReadLog(), HasSubstr("the counter file cannot be loaded now"));
  }
  EXPECT_FALSE(FS::IsFileExist(path + L".damaged"));
  EXPECT_EQ(reporter->BeginLoad(L"10001"), S_OK);
}

}  // namespace
