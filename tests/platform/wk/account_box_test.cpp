#include <fwbase/bubble_tip.h>

#include "login_form.h"

namespace {

class AccountBox : public LoginForm {
 protected:
  static constexpr int kArrow = 1;
  static constexpr int kList = 2;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(LoginForm::SetUp());
    for (int account = 10001; account <= 10008; ++account) {
      const auto item = Util::Wk::Create<IWkAccountItem>();
      item->SetText(std::to_wstring(account).c_str());
      item->SetHeadImage(CreateWkImage(L"sysres:Misc\\HeadSand.png"));
      item->SetCoverImage(CreateWkImage(L"sysres:Misc\\HeadCover.wkt"));
      Box()->AddItem(item);
    }
    Box()->SetHeadCover(CreateWkImage(L"sysres:Misc\\HeadCover.wkt"));
    Box()->SetFocus();
    Hear(Box(), WkEvent::kComboSelected, L"selected");
    Hear(Box(), WkEvent::kComboTextChanged, L"changed");
    Hear(Box(), WkEvent::kComboItemImage, L"image");
  }

  CComPtr<IWkComboBox> Box() const { return Find<IWkComboBox>(L"Account_Cbx"); }
  CZvStringW Text() const { return ReadText(Box(), &IWkComboBox::GetText); }
  bool Dropped() const { return ReadValue(Box(), &IWkComboBox::GetDropState); }
};

TEST_F(AccountBox, TellsTypingFromWhatTheProgramDoes) {
  Box()->SetText(L"1");
  EXPECT_EQ(Box()->FindItem(L"1000"), S_FALSE);
  EXPECT_THAT(Heard(), IsEmpty());

  Type(L"0");
  EXPECT_THAT(Heard(), ElementsAre(L"changed"));

  EXPECT_EQ(Box()->FindItem(L"10002"), S_OK);
  EXPECT_THAT(Heard(), ElementsAre(L"selected", L"image"));

  Box()->SetSel(2, -1, FALSE);
  Type(L"9");
  EXPECT_EQ(Text(), L"109") << "typing replaces a completed tail";
}

TEST_F(AccountBox, TheEnterThatPicksARowDoesNotSignIn) {
  Box()->SetText(L"10002");
  Press({VK_DOWN});
  Press({VK_DOWN});
  Press({VK_ESCAPE});
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(Text(), L"10002");

  Press({VK_F4});
  Press({VK_DOWN});
  Heard();
  Press({VK_RETURN});
  EXPECT_EQ(Text(), L"10003");
  EXPECT_THAT(Heard(), ElementsAre(L"selected", L"image"));

  Press({VK_RETURN});
  EXPECT_THAT(Heard(), ElementsAre(L"sign in"));
}

TEST_F(AccountBox, TheTextFollowsTheKeysThroughTheListAndEscapeAloneBringsItBack) {
  Box()->SetText(L"10002");
  Press({VK_MENU, VK_DOWN});
  Press({VK_DOWN});
  EXPECT_TRUE(Dropped());
  EXPECT_EQ(Text(), L"10003");
  EXPECT_THAT(Heard(), ElementsAre(L"selected", L"image"));
  Press({VK_MENU, VK_UP});
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(Text(), L"10003");

  Press({VK_F4});
  Press({VK_DOWN});
  Press({VK_F4});
  EXPECT_EQ(Text(), L"10004");

  Press({VK_F4});
  Press({VK_UP});
  Press({VK_UP});
  EXPECT_EQ(Text(), L"10002");
  Heard();
  Press({VK_ESCAPE});
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(Text(), L"10004");
  EXPECT_THAT(Heard(), ElementsAre(L"selected", L"image"));

  Box()->SetText(L"1000");
  Press({VK_F4});
  Press({VK_DOWN});
  EXPECT_EQ(Text(), L"10001");
  Heard();
  Press({VK_ESCAPE});
  EXPECT_EQ(Text(), L"1000") << "typed text, which is no account";
  EXPECT_THAT(Heard(), ElementsAre(L"selected"));
}

TEST_F(AccountBox, F4AndAltWithAnArrowDropTheListDownAndFoldItUp) {
  for (const std::vector<WORD>& keys : {std::vector<WORD>{VK_F4}, {VK_MENU, VK_DOWN}, {VK_MENU, VK_UP}}) {
    Press(keys);
    EXPECT_TRUE(Dropped()) << "key " << keys.back();
    Press(keys);
    EXPECT_FALSE(Dropped()) << "key " << keys.back();
  }
  EXPECT_EQ(Text(), L"") << "no row was picked";
}

TEST_F(AccountBox, ALongListScrollsToTheHighlightedRowAndTakesClicks) {
  Click(ChildOf(Box(), {kArrow}));
  Press({VK_NEXT});
  Press({VK_NEXT});
  Click(ChildOf(Box(), {kList, 6}));
  EXPECT_EQ(Text(), L"10007");
  EXPECT_FALSE(Dropped());
}

TEST_F(AccountBox, TheListClosesWhenTheUserTurnsToSomethingElse) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"the arrow again", [&] { Click(ChildOf(Box(), {kArrow})); }},
      {"a click elsewhere", [&] { Click(Find(L"BannerPanel")); }},
      {"typing", [&] { Type(L"7"); }},
      {"Tab", [&] { Press({VK_TAB}); }},
      {"the window moves", [&] { m_window->SetPos(210, 110); }},
      {"the form is hidden", [&] { Find(L"singlepanel")->SetHidden(TRUE); }},
  };
  for (const auto& [name, way] : ways) {
    Click(ChildOf(Box(), {kArrow}));
    ASSERT_TRUE(Dropped()) << name;
    way();
    EXPECT_FALSE(Dropped()) << name;
  }
}

TEST_F(AccountBox, ARowIsDeletedUnlessTheListenerRefuses) {
  std::vector<CZvStringW> asked;
  m_events.Bind(Box(), WkEvent::kComboDeleteItem, [&](const DataBag& event) {
    asked.push_back(ReadText(event.Get(WkKey::kItem), &IWkAccountItem::GetText));
    event.Set(WkKey::kCancel, asked.size() == 1);
  });
  Box()->SetText(L"10002");

  Press({VK_DOWN});
  Click(ChildOf(Box(), {kList, 2, 0}));
  EXPECT_EQ(ReadValue(Box(), &IWkComboBox::GetItemCount), 8);

  Press({VK_DOWN});
  Press({VK_DELETE});
  EXPECT_THAT(asked, ElementsAre(L"10003", L"10002"));
  EXPECT_EQ(Box()->FindItem(L"10002"), S_FALSE);
  EXPECT_EQ(Text(), L"") << "the box showed the deleted account";
}

TEST_F(AccountBox, SurvivesAListenerThatClosesTheWindow) {
  m_events.Bind(Box(), WkEvent::kComboDeleteItem, [this] { m_window->Close(); });
  Press({VK_DOWN});
  Click(ChildOf(Box(), {kList, 0, 0}));
  EXPECT_FALSE(Box());
}

TEST_F(AccountBox, ABubbleKeepsClearOfItAndGoesByNameTimeOrFocus) {
  TestClock clock;
  const RECT box = ReadValue(Box(), &IWkWin::GetScreenRect);
  const auto popup = [&](DWORD lifetime) {
    BubbleTipMgr::PopupBubbleTip(Box(), L"Tip", L"Text", L"TOPLEFT", {box.left + 2, box.top + 17}, lifetime, 0);
  };

  popup(BubbleTipMgr::kUntilClosed);
  BubbleTipMgr::CloseBubbleTip(Box(), L"Another");
  ASSERT_TRUE(Find(L"Tip"));
  EXPECT_EQ(ReadValue(Find(L"Tip"), &IWkWin::GetScreenRect).top, box.bottom);
  BubbleTipMgr::CloseBubbleTip(Box(), L"Tip");
  EXPECT_FALSE(Find(L"Tip"));

  popup(500);
  clock.Advance(500ms);
  EXPECT_FALSE(Find(L"Tip"));

  popup(BubbleTipMgr::kUntilClosed);
  Press({VK_TAB});
  EXPECT_FALSE(Find(L"Tip"));
}

}  // namespace
