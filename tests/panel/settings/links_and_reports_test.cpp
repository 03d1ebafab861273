#include <basekit/report_bits.h>
#include <basekit/url.h>
#include <gmock/gmock.h>
#include <sharekit/computer_id.h>
#include <sharekit/convert.h>
#include <sharekit/file.h>
#include <sharekit/system.h>

#include "host/core/platform.h"
#include "panel/account_pages.h"
#include "panel/base/usage_reports.h"
#include "services/accounts.h"
#include "services/config.h"
#include "services/resources.h"
#include "services/tea.h"
#include "support/report_recorder.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class Reports : public testing::Test {
 protected:
  Reports() {
    Util::URL::SetOpener([this](const CZvStringW& address) {
      opened = address;
      return true;
    });
  }
  ~Reports() override { Util::URL::SetOpener({}); }

  CZvStringW LastParameter() const { return opened.substr(opened.rfind(L'=') + 1); }

  host::Platform platform;
  CComPtr<ReportRecorder> recorder = ReportRecorder::Subscribe();
  CZvStringW opened;
};

struct Collector : CComObjectRoot<>, IReportItemCollector {
  using Interfaces = InterfaceMap<IReportItemCollector>;

  STDMETHODIMP AddItem(IZvData* data) override {
    const DataBag item(data);
    values[item.Get(ReportItem::kIndex)] = item.Get(ReportItem::kByteValue, item.Get(ReportItem::kBitValue));
    return S_OK;
  }

  std::map<int, int> values;
};

TEST_F(Reports, TheJumpKeyDeciphersToTheMachineIdUnderTheConfiguredKey) {
  const auto machineIdUnder = [&](LPCWSTR key) {
    OpenRegisterPage();
    const auto plain = TeaDecrypt(Util::Encode::Decode16(LastParameter()).value(), TeaKeyFromText(key).value());
    return plain.value_or(std::vector<BYTE>());
  };
  const auto machineId = testing::ElementsAreArray(CComputerIDGenerator::GenerateEx());
  EXPECT_THAT(machineIdUnder(L"~$&+q7306)=[Lbwe"), machineId);

  FS::WriteAtomically(Util::Sys::GetProfileDir() + L"\\platform.ini",
                      AsBytes("[SigndeckConfig]\nJumpKeyKey=0123456789abcdef"));
  EXPECT_THAT(machineIdUnder(L"0123456789abcdef"), machineId);
  EXPECT_THAT(recorder->heard, ElementsAre(L"0x8003440", L"0x8003440"));
}

TEST_F(Reports, TheResetPageGetsOnlyAValidNumber) {
  OpenForgetPasswordPage(L"10001");
  EXPECT_EQ(opened, L"https://example.org/yuvo/reset?lang=1033&uin=10001");
  OpenForgetPasswordPage(L"10001&next=elsewhere");
  EXPECT_EQ(opened, L"https://example.org/yuvo/reset?lang=1033&uin=");
}

TEST_F(Reports, AnAccountIsTheLastOneAnotherSavedOneOrNew) {
  SaveAccountRecord(10001, DataBag::Create().Set(AccountRecord::kSuccessLandsLastTime, true));
  SaveAccountRecord(10002, DataBag::Create());
  for (const auto& [account, bit] : {std::pair{L"10001", 13}, std::pair{L"10002", 14}, std::pair{L"10003", 12}}) {
    ReportAccountChoice(account);
    EXPECT_THAT(Util::DataReport::TakeReportBits(), ElementsAre(Pair(L"Login", 1u << bit)));
  }
}

TEST_F(Reports, ChineseTextsCountForMoreThanTheClientsLanguage) {
  ReportLoginSucceeded();
  EXPECT_EQ(recorder->heard.back(), L"0x8003A22");
  ZvStringBundle::SetString(L"platform:Signdeck_LoginSetting", L"登录设置");
  ReportLoginSucceeded();
  EXPECT_EQ(recorder->heard.back(), L"0x8003A21");
}

TEST_F(Reports, ItemsCarryTheChoicesAndTheStorageState) {
  const auto collector = CreateComObject<Collector>();
  CollectByteReportItems(collector, {.savedAccounts = 3, .status = 0x11E, .rememberPwd = true, .autoLogin = false});
  EXPECT_THAT(collector->values, testing::IsSupersetOf({Pair(16, 3), Pair(17, 30), Pair(99, 1), Pair(100, 2)}));

  for (const DWORD storage : {0x000, 0x100, 0x2FF, 0x300}) {
    OpenConfigSection(L"StorageTool").Set(Key<DWORD>{L"@dwStorageReportMisc"}, storage);
    CollectBitReportItems(collector);
    EXPECT_EQ(collector->values[22], storage != 0x2FF) << storage;
  }
}

}  // namespace
