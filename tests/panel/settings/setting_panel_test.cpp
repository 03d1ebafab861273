#include "panel/settings/setting_panel.h"

#include <gmock/gmock.h>
#include <sharekit/proxy.h>

#include "host/network/net_setting_service.h"
#include "services/config.h"
#include "services/proxy_validate_mgr.h"
#include "support/stage.h"

namespace {

constexpr ConfigNode kProxy{L"Network", L"Proxy"};

class SettingsCard : public Stage {
 protected:
  SettingsCard() {
    m_platform.GetCore().RegisterService<INetSettingService>(CreateComObject<host::NetSettingService>());
  }

  void Open() { ShowControl(CLoginSettingPanel::Create(Find(L"selfclient"))); }
  bool IsOpen() const { return Find(L"LoginSetting") != nullptr; }

  void ChooseProxy() {
    Click(L"Socks5");
    Find<IWkEdit>(L"Address")->SetText(L"proxy.example.org");
    Find<IWkEdit>(L"Port")->SetText(L"1080");
  }

  TestClock m_clock;
};

TEST_F(SettingsCard, OkStoresWhatCancelDropsAndASecondTurnMustWait) {
  Open();
  ChooseProxy();
  Click(L"Btn_Cancel");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(kProxy.Open().Find(ProxySetting::kType), std::nullopt);

  Open();
  ChooseProxy();
  m_clock.Advance(699ms);
  Click(L"Btn_Cancel");
  ASSERT_TRUE(IsOpen());
  m_clock.Advance(1ms);
  Click(L"Btn_OK");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(kProxy.Open().Get(ProxySetting::kType), ProxyType::Socks5);
  EXPECT_EQ(kProxy.Open().Get(ProxySetting::kPort), 1080);

  Open();
  EXPECT_EQ(ReadText(Find<IWkEdit>(L"Address"), &IWkEdit::GetText), L"proxy.example.org");
}

TEST_F(SettingsCard, OkWaitsForAWholeProxyAndTheCardSaysWhatIsMissing) {
  Open();
  struct Case {
    LPCWSTR type, address, port, says;
  };
  const Case cases[] = {
      {L"Http", L"", L"", L"Enter the proxy's address and port."},
      {L"Http", L"proxy.example.org", L" ", L"Enter the proxy's port."},
      {L"Http", L" ", L"8080", L"Enter the proxy's address."},
      {L"Socks5", L"proxy.example.org", L"0", L"The port is a number from 1 to 65535."},
      {L"Socks5", L"proxy.example.org", L"65536", L"The port is a number from 1 to 65535."},
      {L"Http", L"proxy.example.org", L"65535", L""},
      {L"None", L"", L"", L""},
  };
  for (const auto& [type, address, port, says] : cases) {
    Click(type);
    Find<IWkEdit>(L"Address")->SetText(address);
    Find<IWkEdit>(L"Port")->SetText(port);
    EXPECT_EQ(TextOf(L"Verdict"), says) << type << " " << address << ":" << port;
    EXPECT_EQ(ReadValue(Find(L"Btn_OK"), &IWkWin::IsEnabled), !*says) << type << " " << address << ":" << port;
  }

  Click(L"Http");
  Find<IWkEdit>(L"Address")->SetText(L"proxy.example.org");
  Find<IWkEdit>(L"Port")->SetText(L"");
  Click(L"Test");
  EXPECT_EQ(TextOf(L"Verdict"), L"Enter the proxy's port.") << "nothing is tested";
  Click(L"Btn_OK");
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(kProxy.Open().Find(ProxySetting::kType), std::nullopt);

  // As with a skin whose OK the host does not know by name.
  Find(L"Btn_OK")->EnableWindow(TRUE);
  Click(L"Btn_OK");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(kProxy.Open().Find(ProxySetting::kType), std::nullopt) << "an incomplete proxy was stored";
}

TEST_F(SettingsCard, OffersTestForAWholeProxyAndNotWhileATestRuns) {
  m_platform.GetCore().RegisterService<IProxyValidateMgr>(CreateComObject<CZvProxyValidateMgr>());
  Open();
  const auto offered = [this](LPCWSTR name) { return ReadValue(Find(name), &IWkWin::IsEnabled) != FALSE; };
  const auto shown = [this](LPCWSTR name) { return IsControlShown(Find(name)); };
  Click(L"Http");
  EXPECT_FALSE(offered(L"Test"));
  Find<IWkEdit>(L"Address")->SetText(L"127.0.0.1");
  EXPECT_FALSE(offered(L"Test"));
  Find<IWkEdit>(L"Port")->SetText(L"9");  // Nothing listens there.
  ASSERT_TRUE(offered(L"Test"));

  Click(L"Test");
  EXPECT_EQ(TextOf(L"Verdict"), L"Testing...");
  EXPECT_FALSE(offered(L"Test"));
  ASSERT_TRUE(PumpUntil([&] { return TextOf(L"Verdict") == L"The proxy does not work."; }));
  EXPECT_TRUE(offered(L"Test"));
  EXPECT_TRUE(shown(L"Fails"));
  EXPECT_FALSE(shown(L"Works"));

  Find<IWkEdit>(L"Port")->SetText(L"");
  EXPECT_FALSE(shown(L"Fails")) << "a verdict on another proxy";
}

TEST_F(SettingsCard, IsNotMadeWithoutTheHostsSettings) {
  m_platform.GetCore().RegisterService<INetSettingService>(nullptr);
  EXPECT_FALSE(CLoginSettingPanel::Create(Find(L"selfclient")));
  EXPECT_FALSE(IsOpen());
}

TEST_F(SettingsCard, ZoomsToItsFullWidthAndClosesOnItsOwnNotice) {
  Open();
  const auto card = Find<ILoginSettingPanel>(L"LoginSetting");
  const auto transform = Util::Wk::Create<IWkRenderObject>();
  transform->SetScaleX(0.8F);
  card->SetRenderObject(transform);

  card->StartFlip();
  for (int tick = 0; tick < 5; ++tick) m_clock.Advance(25ms);
  EXPECT_NEAR(ReadValue(transform, &IWkRenderObject::GetScaleX), 0.975F, 0.001F);
  m_clock.Advance(25ms);
  EXPECT_EQ(ReadValue(transform, &IWkRenderObject::GetScaleX), 1.0F);

  CComQIPtr<IPanelNotify>(card)->OnPanelNotify(m_panel, PanelNotice::Close);
  EXPECT_TRUE(IsOpen());
  CComQIPtr<IPanelNotify>(card)->OnPanelNotify(card, PanelNotice::Close);
  EXPECT_FALSE(IsOpen());
}

}  // namespace
