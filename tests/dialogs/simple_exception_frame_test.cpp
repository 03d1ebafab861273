#include "dialogs/simple_exception_frame.h"

#include <signdeck/login_main_frame.h>

#include "dialog_stage.h"

namespace {

class MessageFrame : public DialogStage {
 protected:
  CComPtr<IWkFrame> Strip() const { return Find(L"SimpleExceptionFrame"); }
  LONG Height() const { return ReadValue(Strip(), &IWkWin::GetSize).cy; }

  TestClock m_clock;
};

TEST_F(MessageFrame, ALinkOpensItsAddressAndABrokenOneIsShownAsItCame) {
  ShowSimpleMessage(LR"(<TITLE="Reset it", URL="https://example.org/?uin=$UIN$"> or try again)", m_panel);
  EXPECT_EQ(TextOf(L"Content"), L"Reset it or try again");
  Click(L"Content", POINT{4, Height() / 2});
  EXPECT_THAT(m_opened, ElementsAre(L"https://example.org/?uin=0"));

  ShowSimpleMessage(L"1 < 2", m_panel);
  EXPECT_EQ(TextOf(L"Content"), L"1 < 2");
}

TEST_F(MessageFrame, APanelHasOneMessageWhichClosesInEachOfItsWays) {
  const std::function<void()> ways[] = {
      [this] { Click(L"btnclose"); },
      [this] { RaiseFrameEvent(m_panel, kPanelEventDismissMessages); },
      [this] { m_clock.Advance(10min + 2s); },
  };
  for (const auto& close : ways) {
    ShowSimpleMessage(L"First", m_panel);
    ShowSimpleMessage(L"Second", m_panel);
    EXPECT_EQ(TextOf(L"Content"), L"Second");
    close();
    EXPECT_FALSE(Strip());
  }
}

TEST_F(MessageFrame, OnlyATipGrowsWithoutLimit) {
  const CZvStringW tall = L"1\n2\n3\n4\n5\n6";
  ShowSimpleMessage(tall, m_panel);
  EXPECT_EQ(Height(), 55);
  CreateSimpleExceptionFrame()->Show(tall.c_str(), m_panel, MessageFrameMode::Tip);
  EXPECT_GT(Height(), 55);
}

TEST_F(MessageFrame, ATipRunsItsDotsThenFadesAndCloses) {
  const auto tip = CreateSimpleExceptionFrame();
  tip->SetAutoCloseDelay(3000);
  ASSERT_EQ(tip->Show(L"<Wait>", m_panel, MessageFrameMode::Tip), S_OK);
  tip->EnableDots(TRUE);
  for (const LPCWSTR expected : {L"<Wait>.", L"<Wait>..", L"<Wait>...", L"<Wait>."}) {
    m_clock.Advance(500ms);
    EXPECT_EQ(TextOf(L"Content"), expected);
  }
  EXPECT_TRUE(IsControlShown(Strip()));
  m_clock.Advance(2900ms);
  ASSERT_TRUE(Strip());
  EXPECT_FALSE(IsControlShown(Strip()));
  m_clock.Advance(100ms);
  EXPECT_FALSE(Strip());
}

TEST_F(MessageFrame, ATipWithoutADelayStaysUntilAClickThatItWasToldToTake) {
  const auto tip = CreateSimpleExceptionFrame();
  tip->SetAutoCloseDelay(0);
  tip->Show(L"Wait", m_panel, MessageFrameMode::Tip);
  m_clock.Advance(1h);
  for (const bool closable : {false, true}) {
    tip->ShowCloseButton(closable);
    Click(L"SimpleExceptionFrame", POINT{6, 4});
    EXPECT_EQ(!Strip(), closable);
  }
}

TEST(ErrorCodeLine, FollowsALongTextOnItsLine) {
  const CZvStringW shortText(28, L'x');
  EXPECT_EQ(FoldErrorCodeLine(shortText + L"\r\n(错误码:1)"), shortText + L"\r\n(错误码:1)");
  EXPECT_EQ(FoldErrorCodeLine(shortText + L"x\r\n(错误码:1)"), shortText + L"x(错误码:1)");
}

}  // namespace
