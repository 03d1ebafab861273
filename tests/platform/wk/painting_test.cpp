/*
 * Checks what a window shows by reading single pixels, and what it is about to repaint by reading
 * its update region. Reading a pixel first paints whatever is pending, which empties that region,
 * so a test must ask for the region before any pixel. Animations are taken through their steps by
 * a test clock.
 */
#include <set>

#include "window_test.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kFocusRing = RGB(0x62, 0xB8, 0xEE);  // the skin's

class Painting : public WindowTest {
 protected:
  // What the window has painted there.
  COLORREF Pixel(int x, int y) const {
    const HWND window = GetWindowHandle(m_window);
    UpdateWindow(window);
    const HDC dc = GetDC(window);
    const ScopeExit release([&] { ReleaseDC(window, dc); });
    return GetPixel(dc, x, y);
  }

  // The rectangle around all that is still to be painted, or zeros if nothing is. Asking does not
  // validate it.
  std::array<LONG, 4> Dirty() const {
    RECT rect{};
    GetUpdateRect(GetWindowHandle(m_window), &rect, FALSE);
    return {rect.left, rect.top, rect.right, rect.bottom};
  }
};

TEST_F(Painting, ChildrenAreClippedRoundedAndFadedWithTheirParent) {
  Open(R"(<Frame name="Parent" size="50,50"><Frame size="80,80" radius="20" background="#FF0000"/></Frame>)");
  EXPECT_EQ(Pixel(40, 40), kRed);
  // Inside the child of 80 by 80 but outside the parent of 50 by 50.
  EXPECT_EQ(Pixel(60, 40), kWhite);
  EXPECT_EQ(Pixel(1, 1), kWhite);

  Find(L"Parent")->SetAlpha(128);
  // Red has no green, so at alpha 128 over white the green is 255 - 128 = 127.
  EXPECT_NEAR(GetGValue(Pixel(40, 40)), 127, 1);
}

TEST_F(Painting, TextIsSmoothAndStaysInsideWhatWasMeasured) {
  Open(R"(<Label name="Measured" text="Remember password" color="#000000"/>
          <Label pos="0,20" size="290,0" text="Remember password" color="#000000"/>)");
  // The second label is wider than the text needs, so letters running past the measured width
  // would show up in the scan below instead of being cut off.
  const SIZE measured = ReadValue(Find(L"Measured"), &IWkWin::GetSize);

  std::set<COLORREF> shades;
  for (int x = 0; x < measured.cx + 10; ++x) {
    const COLORREF pixel = Pixel(x, 20 + measured.cy / 2);
    shades.insert(pixel);
    if (x > measured.cx) {
      EXPECT_EQ(pixel, kWhite) << x;
    }
  }
  // Hard-edged black on white would give only two shades.
  EXPECT_GT(shades.size(), 4u);
}

TEST_F(Painting, OnlyWhatChangedIsPaintedAgain) {
  TestClock clock;
  Open(R"(<Frame name="Box" pos="100,50" size="20,20" background="#FF0000"/><Button pos="0,150" text="Idle"/>)");
  UpdateWindow(GetWindowHandle(m_window));
  clock.Advance(5s);
  m_window->SetPos(220, 120);
  EXPECT_THAT(Dirty(), ElementsAre(0, 0, 0, 0));

  Find(L"Box")->SetPos(110, 50);
  const auto [left, top, right, bottom] = Dirty();
  // The old and new places together span 30 by 20, well under the limit; the whole window would be
  // 300 by 200.
  EXPECT_LT((right - left) * (bottom - top), 40 * 40);
  EXPECT_EQ(Pixel(105, 60), kWhite);
  EXPECT_EQ(Pixel(125, 60), kRed);
}

TEST_F(Painting, AFadeToNothingEndsHiddenAndOpaque) {
  TestClock clock;
  Open(R"(<Frame name="Box" size="20,20" background="#FF0000"/>)");
  const auto fade = Util::Wk::Create<IWkAlphaAnimation>();
  fade->SetFrom(255);
  fade->SetTo(0);
  fade->SetDuration(20);
  Find(L"Box")->StartAnimation(fade);

  clock.Advance(10 * kWkAnimationStep);
  EXPECT_NEAR(GetGValue(Pixel(10, 10)), 128, 70);
  // This goes one step past the animation's 20. The box is then hidden with its alpha restored, so
  // showing it again gives full red.
  clock.Advance(11 * kWkAnimationStep);
  EXPECT_TRUE(ReadValue(Find(L"Box"), &IWkWin::IsHidden));
  Find(L"Box")->SetHidden(FALSE);
  EXPECT_EQ(Pixel(10, 10), kRed);
}

TEST_F(Painting, AFittedPictureIsBorderedWhereItIsDrawn) {
  Open(R"(<Image size="340,22" fit="fit" image="platformres:Host\operating_area.png" border="#FF0000"/>)");
  EXPECT_EQ(Pixel(0, 11), kWhite);
  // The picture is centred: (340 - 280) / 2 = 30 pixels stay free on the left.
  EXPECT_EQ(Pixel(30, 11), kRed) << "the left edge of the picture, which is 280 wide";
}

TEST_F(Painting, ATurnedElementNarrowsAboutItsCentre) {
  Open(R"(<Frame name="Card" pos="50,50" size="200,100" background="#FF0000"/>)");
  const auto turn = Util::Wk::Create<IWkRenderObject>();
  turn->SetRotation(60);
  Find(L"Card")->SetRenderObject(turn);
  EXPECT_EQ(Pixel(150, 100), kRed);
  // Both white points lie within the unturned card, which spans 50 to 250.
  EXPECT_EQ(Pixel(60, 100), kWhite);
  EXPECT_EQ(Pixel(240, 100), kWhite);
}

TEST_F(Painting, TheEndOfALongTextInAnEditIsDrawn) {
  Open(R"(<Edit name="Box" size="200,30" color="#000000" border="none" border.focus="none"/>)");
  Find<IWkEdit>(L"Box")->SetText(std::wstring(256, L'W').c_str());
  int inked = 0;
  for (int x = 150; x < 180; ++x) inked += Pixel(x, 15) != kWhite;
  EXPECT_GT(inked, 10);
}

TEST_F(Painting, TheFocusRingHugsTheWordsOfALinkAndStaysInsideTheWindow) {
  Open(R"(<RichText name="Text" pos="10,20" size="280,20" color="#000000"/>
          <Button name="Corner" pos="250,160" size="50,40"/>)");
  Find<IWkTextLabel>(L"Text")->SetText(
      LR"(The account is wrong. <link config="RSLinkTextHandNode" label="a">Reset it</link>)");
  const auto ringAcross = [this](int y) {
    std::vector<int> ring;
    for (int x = 0; x < 300; ++x) {
      if (Pixel(x, y) == kFocusRing) ring.push_back(x);
    }
    return ring;
  };

  Press({VK_TAB});
  const std::vector<int> aroundLink = ringAcross(28);
  ASSERT_FALSE(aroundLink.empty());
  EXPECT_GT(aroundLink.front(), 100);
  EXPECT_LT(aroundLink.back(), 220);
  EXPECT_THAT(ringAcross(17), IsEmpty());

  Press({VK_TAB});
  // The button ends at the window's right edge, 300. On the left the ring lies outside it, at 247
  // and 248; on the right there is no room, so it is drawn inside.
  EXPECT_THAT(ringAcross(180), ElementsAre(247, 248, 297, 298));
  EXPECT_EQ(Pixel(270, 198), kFocusRing);
}

TEST_F(Painting, AMoveEndsAtItsTargetAlsoWhenTheWindowClosesFirst) {
  TestClock clock;
  Open(R"(<Frame name="Box" size="20,20" background="#FF0000"/>)");
  const auto box = Find(L"Box");
  const auto move = Util::Wk::Create<IWkMoveAnimation>();
  move->SetFrom({-20, 0, 0, 20});
  move->SetTo({100, 0, 120, 20});
  move->SetDuration(10);
  box->StartAnimation(move);
  clock.Advance(5 * kWkAnimationStep);
  EXPECT_THAT(ReadValue(box, &IWkWin::GetPos).x, testing::AllOf(testing::Gt(0), testing::Lt(100)));
  // Eleven steps in all, past the ten of the move; the box then covers 100 to 120.
  clock.Advance(6 * kWkAnimationStep);
  EXPECT_EQ(Pixel(118, 10), kRed);

  box->StartAnimation(move);
  m_window->Close();
  clock.Advance(kWkAnimationStep);
  // box still holds the element after the window has closed, so its final position can be read.
  EXPECT_EQ(ReadValue(box, &IWkWin::GetPos).x, 100);
}

}  // namespace
