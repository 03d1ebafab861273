#include "panel/multi/multi_panel.h"

#include <gmock/gmock.h>
#include <sharekit/crypto.h>

#include "services/accounts.h"
#include "support/stage.h"

namespace {

using testing::ElementsAre;

class MultiPanel : public Stage {
 protected:
  void Remember(DWORD uin, size_t passwordSize = 40) {
    SaveAccountRecord(uin, DataBag::Create());
    const CZvBuffer record{std::vector<BYTE>(passwordSize, 7)};
    m_platform.GetAccounts().SetSavedLoginData(uin, DataBag::Create().Set(SavedLoginData::kSavedPassword, record));
  }

  void Open() { ASSERT_EQ(m_multi->OnCreate(m_panel, nullptr), S_OK); }

  std::vector<LoginAccount> Entries() const { return ReadValue(m_multi, &IMultiSigndeck::GetAccounts).entries; }

  // An account that is switched off stands in brackets.
  std::vector<CZvStringW> Listed() const {
    std::vector<CZvStringW> listed;
    for (const LoginAccount& entry : Entries())
      listed.push_back(entry.enabled ? entry.account : L"(" + entry.account + L")");
    return listed;
  }

  void FillForm(LPCWSTR account, std::wstring_view password) {
    Find<IWkComboBox>(L"Account_Cbx")->SetText(account);
    Find<IWkPwdCtrl>(L"Pwd_Ctrl")->Clear();
    Find<IWkPwdCtrl>(L"Pwd_Ctrl")->Activate(TRUE);
    for (const wchar_t character : password) SendMessageW(Handle(), WM_CHAR, character, 0);
    Click(L"AddAccountFrame_OK");
  }

  bool IsFormOpen() const { return IsControlShown(Find(L"AddAccountFrame")); }

  // Empty while no message is shown.
  CZvStringW Message() const {
    return ReadText(FindChildControl<IWkTextLabel>(Find(L"SimpleExceptionFrame"), L"Content"), &IWkTextLabel::GetText);
  }

  void TearDown() override {
    m_multi->Close();
    m_multi.Reset();
  }

  CComPtr<IMultiSigndeck> m_multi = CreateComObject<CMultiSigndeck>();
};

TEST_F(MultiPanel, BeginsWithTheFirstSavedAccountWhenThereIsNoList) {
  Remember(10001);
  Remember(10002);
  Open();
  EXPECT_THAT(Listed(), ElementsAre(L"10001"));
  EXPECT_EQ(Message(), L"");
  EXPECT_FALSE(IsControlShown(Find(L"BigAddBtn_Frame")));
  EXPECT_TRUE(IsControlShown(Find(L"AddAccountBtn")));
}

TEST_F(MultiPanel, KeepsEachFlagWithItsAccountWhenOneCannotBeLoaded) {
  Remember(10001, /*passwordSize=*/16);
  Remember(10002);
  Remember(10003);
  WriteMultiLoginAccounts({{L"10001", true}, {L"10002", false}, {L"10003", true}});
  Open();
  EXPECT_THAT(Listed(), ElementsAre(L"(10002)", L"10003"));
  EXPECT_FALSE(IsChecked(Find<IWkCheckable>(L"EnableAccount1_Cbtn")));

  RaiseFrameEvent(Find(L"OptionCtrl3"), WkEvent::kOptionStatus, DataBag::Create().Set(WkKey::kStatus, 30));
  RaiseFrameEvent(Find(L"OptionCtrl2"), WkEvent::kOptionStatus, DataBag::Create().Set(WkKey::kStatus, 50));
  EXPECT_EQ(Entries().back().status, 50);
}

// Until the list is saved again, which leaves them out.
TEST_F(MultiPanel, SaysWhichSavedAccountsHaveNoPasswordToComeBackWith) {
  Remember(10001, /*passwordSize=*/16);
  Remember(10002);
  WriteMultiLoginAccounts({{L"10001", true}, {L"10002", false}, {L"10006", true}});
  Open();
  EXPECT_THAT(Listed(), ElementsAre(L"(10002)"));
  EXPECT_EQ(Message(), L"10001, 10006 left the list: their passwords are not remembered. Add them again.");
  EXPECT_EQ(ReadMultiLoginAccounts()->size(), 3u);

  m_multi->Close();
  m_multi = CreateComObject<CMultiSigndeck>();
  WriteMultiLoginAccounts({{L"10002", false}, {L"10006", true}});
  Open();
  EXPECT_EQ(Message(), L"10006 left the list: its password is not remembered. Add it again.");
}

TEST_F(MultiPanel, RemovingSavesTheListAndReorderingDoesNot) {
  for (const DWORD uin : {10001, 10002, 10003}) Remember(uin);
  WriteMultiLoginAccounts({{L"10001", true}, {L"10002", true}, {L"10003", false}});
  Open();
  EXPECT_FALSE(IsControlShown(Find(L"AddAccountBtn")));

  RaiseFrameEvent(Find(L"Account2_Del"), WkEvent::kClick);
  EXPECT_EQ(m_multi->MoveAccountToFrontByName(L"10002"), E_FAIL);
  EXPECT_EQ(m_multi->MoveAccountToFrontByName(L"10003"), S_OK);
  EXPECT_THAT(Listed(), ElementsAre(L"(10003)", L"10001"));
  EXPECT_THAT(*ReadMultiLoginAccounts(),
              ElementsAre(SavedMultiAccount{L"10001", true}, SavedMultiAccount{L"10003", false}));
  EXPECT_FALSE(IsControlShown(Find(L"Account_3")));
  EXPECT_TRUE(GetAccountInfo(L"10002"));
}

TEST_F(MultiPanel, TheFormTakesOnlyAValidNewAccountWithAPassword) {
  Open();
  Click(L"AddAccountBigButton");
  for (const auto& [account, password] : {std::pair{L"", L"x"}, std::pair{L"abc", L"x"}, std::pair{L"10001", L""}}) {
    FillForm(account, password);
    EXPECT_TRUE(IsFormOpen()) << account;
  }
  FillForm(L" 0010001", L"sesame");
  EXPECT_FALSE(IsFormOpen());
  EXPECT_EQ(Entries().at(0).password, Util::Crypto::Md5(AsBytes("sesame")));

  // Without a main frame the message of the refused account stands on this panel, over the top of the tile.
  Click(L"AddAccountBtn", POINT{40, 70});
  FillForm(L"10001", L"x");
  EXPECT_EQ(TextOf(L"Content"), L"This account is in the list already.");
  FillForm(L"007@example.org", L"x");
  EXPECT_THAT(Listed(), ElementsAre(L"10001", L"007@example.org"));
}

TEST_F(MultiPanel, EditingReplacesTheEntryAndATypedPasswordTheSavedOne) {
  TestClock clock;
  Remember(10001);
  Open();
  Click(L"Account_1_Image");
  Click(L"AddAccountFrame_OK");
  EXPECT_EQ(Entries().at(0).password.GetSize(), 40u);

  clock.Advance(1s);  // the tile fades in
  Click(L"Account_1_Image");
  ASSERT_TRUE(IsFormOpen());
  FillForm(L"10001", L"new");
  EXPECT_FALSE(IsFormOpen());
  EXPECT_THAT(Listed(), ElementsAre(L"10001"));
  EXPECT_EQ(Entries().at(0).password, Util::Crypto::Md5(AsBytes("new")));
}

}  // namespace
