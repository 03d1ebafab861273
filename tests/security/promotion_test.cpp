// The promotion settings, with the classes taken from the built DLL as a host takes them.

#include <basekit/contact.h>
#include <basekit/server_control.h>
#include <fwutil/data_report_url.h>
#include <sharekit/computer_id.h>
#include <signdeck/class_ids.h>
#include <signdeck/sentrel_settings.h>
#include <winsvc.h>

#include <future>

#include "host/core/platform.h"
#include "host/core/signdeck_library.h"
#include "host/web/loopback_server.h"
#include "pretend_product.h"
#include "services/client_version.h"
#include "services/config.h"
#include "support/log_file.h"
#include "support/test_clock.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr ConfigNode kSettings{L"SentrelMgrInstaller_Domain", L"SentrelMgrInstaller_Setting"};
constexpr ConfigNode kDataReport{L"SentrelMgrInstaller_Domain", L"SentrelMgrInstaller_DataReport"};

class Promotion : public PretendProduct {
 protected:
  void StartFacade() { ASSERT_TRUE(signdeck.StartService<ISentrelMgr>(CLSID_SentrelMgr)); }

  bool Promotes() const {
    BOOL promote = 99;
    EXPECT_EQ(settings->GetSigndeckEnable(&promote), S_OK);
    return promote;
  }

  static void Set(LPCWSTR name, DWORD value) { kSettings.OpenOrCreate().Set(Key<DWORD>{name}, value); }

  static std::map<CZvStringW, DWORD> Counts() {
    const DataBag bag = kDataReport.Open().OpenChild(L"BtnReport");
    std::map<CZvStringW, DWORD> counts;
    for (const CZvStringW& name : bag.Keys()) counts[name] = bag.Get(Key<DWORD>{name.c_str()});
    return counts;
  }

  host::Platform platform;
  host::SigndeckLibrary signdeck{platform.GetCore()};
  const CComPtr<ISentrelMgrSettingMgr> settings =
      signdeck.StartService<ISentrelMgrSettingMgr>(CLSID_SentrelMgrSettingMgr);
};

TEST_F(Promotion, IsForAnIntactProductThatDoesNotProtectWithBothSwitchesOn) {
  Install();
  StartFacade();
  EXPECT_FALSE(Promotes());
  EXPECT_THAT(ReadLog(),
              HasSubstr("bUseSigndeckEnable[1], uSetupStatus[0], uRtpRunStatus[1], bUseSigndeckWeakLogic[0]"));
  Set(L"Signdeck_WeakLogic", 1);
  EXPECT_TRUE(Promotes());
  EXPECT_THAT(Counts(), ElementsAre(Pair(L"2", 1)));

  Set(L"Signdeck_Enable", 0);
  EXPECT_FALSE(Promotes());
  Set(L"Signdeck_Enable", 1);
  Put("SentrelTray.exe", nullptr);
  EXPECT_FALSE(Promotes());
}

TEST_F(Promotion, IsNotForAProductThatProtects) {
  Install();
  InstallDriver(R"(\SystemRoot\system32\ntoskrnl.exe)");
  InstallService(SERVICE_AUTO_START);
  StartRtpService();
  StartFacade();
  Set(L"Signdeck_WeakLogic", 1);
  EXPECT_FALSE(Promotes());
  EXPECT_THAT(Counts(), ElementsAre(Pair(L"3", 1)));
}

TEST_F(Promotion, CountsAMissingProductOnceTheFacadeIsThere) {
  Set(L"Signdeck_WeakLogic", 1);
  EXPECT_FALSE(Promotes());
  EXPECT_THAT(Counts(), ElementsAre());
  StartFacade();
  EXPECT_FALSE(Promotes());
  EXPECT_THAT(Counts(), ElementsAre(Pair(L"1", 1)));
}

TEST_F(Promotion, KeepsItsSettingsInTheConfigurationAndDoesWithoutOne) {
  CComPtr<IUnknown> config;
  EXPECT_EQ(settings->GetSigndeckEnable(nullptr), E_INVALIDARG);
  EXPECT_EQ(settings->GetSigndeckConfig(nullptr), E_INVALIDARG);
  EXPECT_EQ(settings->GetSigndeckConfig(&config), S_OK);
  EXPECT_FALSE(config || kSettings.Open());

  settings->AddFailCount(5);
  settings->AddFailCount(5);
  EXPECT_EQ(kSettings.Open().Get(Key<DWORD>{L"Signdeck_FailCount"}), 10u);
  const DataBag fromServer = kSettings.Open().CreateChild(L"Signdeck_Config");
  settings->GetSigndeckConfig(&config);
  EXPECT_TRUE(IsSameObject(config, fromServer));

  platform.GetCore().RegisterService<IZvConfigService>(nullptr);
  for (const HRESULT result : {settings->AddFailCount(1), settings->AddButtonReport(1), settings->SendButtonReport()}) {
    EXPECT_EQ(result, S_OK);
  }
}

TEST_F(Promotion, ClicksReachTheServerOnlyWhenItWantsThem) {
  std::promise<host::HttpRequest> firstRequest;
  host::LoopbackServer server;
  server.Route("/report", [&](const host::HttpRequest& request) {
    firstRequest.set_value(request);
    return host::HttpResponse{};
  });
  Util::Misc::SetHttpDataReportURL(server.Url(L"/report"));
  Util::Contact::SetSelf({.uin = 4000000001});

  settings->AddButtonReport(5);
  settings->SendButtonReport();
  EXPECT_THAT(Counts(), ElementsAre());

  Util::Misc::SetServerControlBit(155, true);
  settings->SendButtonReport();
  for (const DWORD button : {2, 12, 14, 12}) settings->AddButtonReport(button);
  settings->SendButtonReport();
  EXPECT_THAT(Counts(), ElementsAre());

  auto arrival = firstRequest.get_future();
  ASSERT_TRUE(PumpUntil([&] { return arrival.wait_for(0s) == std::future_status::ready; }));
  const auto [low, high] = std::bit_cast<std::array<UINT64, 2>>(CComputerIDGenerator::GenerateEx());
  ASSERT_NE(low, high);
  const std::string comm = "4000000001," + std::to_string(GetClientVersionNumber()) + ',' + std::to_string(low) + ',' +
                           std::to_string(high) + ",0,1,0,0,0,0,0,0,0,0,0,2";
  EXPECT_THAT(arrival.get().parameters,
              ElementsAre(Pair("COMM", comm), Pair("MODULE_ID", "613"), Pair("Version", "1")));
}

TEST_F(PretendProduct, TheDllUnloadsAfterItsServicesHaveBeenUsed) {
  TrustTestRoot();
  Install();
  const host::Platform platform;
  {
    host::SigndeckLibrary signdeck(platform.GetCore());
    SentrelSetupStatus status{99};
    EXPECT_EQ(signdeck.StartService<ISentrelMgr>(CLSID_SentrelMgr)->GetSetupStatus(&status, TRUE), S_OK);
    EXPECT_EQ(status, SentrelSetupStatus::Intact);
    EXPECT_EQ(signdeck.StartService<ISafeCheckConfigMgr>(CLSID_SafeCheckConfigMgr)->WriteScanOpt(2), S_OK);
  }
  EXPECT_EQ(GetModuleHandleW(L"Signdeck.dll"), nullptr);
}

}  // namespace
