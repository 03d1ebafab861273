/*
 * Builds layout nodes and checks what comes of them: complaints in the log, the bounds of
 * elements, which element a name finds, and the order of closing. Bounds are compared as four
 * numbers, partly after a change to the window or to a sibling.
 */
#include "support/mutations.h"
#include "window_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using Layout = WindowTest;

// An array, since RECT has no comparison of its own; the last two numbers are edges, not sizes.
std::array<LONG, 4> BoundsOf(IWkWin* element) {
  const RECT rect = ReadValue(element, &IWkWin::GetBounds);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

TEST_F(Layout, AFaultIsLoggedWithFileAndNodeAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> faults[] = {
      {R"(<Frame name="Other"/>)", "no such node"},
      {R"(<Frame name="Test"><Button></Frame>)", "Test.xml"},
      {R"(<Frame name="Test"><Button/><Slider name="Odd"/></Frame>)", "<Slider name=\"Odd\">"},
      {R"(<Frame name="Test" colour="#000000"/>)", "colour"},
      {R"(<Frame name="Test" size="1,x"/>)", "1,x"},
      {R"(<Frame name="Test" style="Unheard"/>)", "Unheard"},
  };
  for (const auto& [node, complaint] : faults) {
    // The log keeps growing, so only what this fault added is searched.
    const size_t loggedBefore = ReadLog().size();
    CComPtr<IWkElement> element;
    EXPECT_TRUE(FAILED(Build(node, nullptr, element))) << node;
    EXPECT_THAT(ReadLog().substr(loggedBefore), AllOf(HasSubstr("Test.xml|Test"), HasSubstr(complaint)));
    // element is still in scope here, so a failed build must hand out nothing and must also
    // release the children it made before the fault.
    EXPECT_EQ(Util::Wk::GetLiveObjectCount(), 0) << node;
  }
}

TEST_F(Layout, ADamagedFileIsRefusedOrShown) {
  Open("");
  const std::string_view valid = R"(<ScrollView name="Test" margin="1,2,3,4" size="90,40" stack="column" gap="2">
      <Label text="Some words" fontSize="12" radius="3" alpha="99"/><Edit size="80,20" maxLength="5"/></ScrollView>)";
  ForEachMutation(AsBytes(valid), 150, [&](ByteSpan damaged) {
    CComPtr<IWkElement> element;
    // Refusal is a valid outcome. What does get built must survive a paint, and is closed before
    // the next round.
    if (FAILED(Build(AsChars(damaged), m_window, element))) return;
    m_window->Redraw(TRUE);
    element->Close();
  });
}

TEST_F(Layout, ElementsKeepToTheirAnchorsWhenTheWindowGrows) {
  Open(R"(<Frame name="Fill" anchor="FILL" margin="1,2,3,4"/>
          <Frame name="Corner" anchor="BOTTOMRIGHT" margin="0,0,10,20" size="30,40"/>
          <Frame name="Centre" anchor="CENTER" pos="5,0" size="20,10"/>)");
  m_window->SetSize(400, 300);
  // In a window of 400 by 300, Fill ends at 400 - 3 and 300 - 4, and Centre starts at (400 - 20) /
  // 2 + 5 = 195.
  EXPECT_THAT(BoundsOf(Find(L"Fill")), ElementsAre(1, 2, 397, 296));
  EXPECT_THAT(BoundsOf(Find(L"Corner")), ElementsAre(360, 240, 390, 280));
  EXPECT_THAT(BoundsOf(Find(L"Centre")), ElementsAre(195, 145, 215, 155));
}

TEST_F(Layout, AStackClosesUpOverAHiddenChild) {
  Open(R"(<Frame name="Row" stack="row" gap="5" padding="2,2,2,2">
            <Frame name="First" size="10,10"/><Frame name="Second" size="20,30"/>
          </Frame>)");
  // Padding 2, the first width 10 and the gap 5 make 17. Hiding First takes its gap away too, and
  // Row, having no size, shrinks to 2 + 20 + 2 = 24.
  EXPECT_THAT(BoundsOf(Find(L"Second")), ElementsAre(17, 2, 37, 32));
  Find(L"First")->SetHidden(TRUE);
  EXPECT_THAT(BoundsOf(Find(L"Second")), ElementsAre(2, 2, 22, 32));
  EXPECT_THAT(BoundsOf(Find(L"Row")), ElementsAre(0, 0, 24, 34));
}

TEST_F(Layout, ANameIsSoughtOnlyInTheSubtree) {
  Open(R"(<Frame name="Left"><Label name="Name" text="left"/></Frame>
          <Frame name="Right"><Label name="Name" text="right"/></Frame>)");
  EXPECT_EQ(ReadText(FindChildControl<IWkTextLabel>(Find(L"Right"), L"Name"), &IWkTextLabel::GetText), L"right");
  EXPECT_FALSE(FindChildControl(Find(L"Right"), L"Left"));
}

TEST_F(Layout, ClosingGoesFromTheInsideOutAndMayBeReentered) {
  Open(R"(<Frame name="Outer" anchor="FILL"><Button name="Inner" size="50,20"/></Frame>)");
  Hear(Find(L"Outer"), WkEvent::kClosed, L"outer");
  Hear(m_window, WkEvent::kClosed, L"window");
  // Runs while the window is already closing, so this call must return S_FALSE instead of starting
  // over.
  m_events.Bind(Find(L"Inner"), WkEvent::kClosed, [this] { EXPECT_EQ(m_window->Close(), S_FALSE); });
  m_events.Bind(Find(L"Inner"), WkEvent::kClick, [this] { m_window->Close(); });
  // Taken now because the handle is needed after the window has closed.
  const HWND handle = GetWindowHandle(m_window);

  Click(Find(L"Inner"));
  EXPECT_THAT(Heard(), ElementsAre(L"outer", L"window"));
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_EQ(m_window->Close(), S_FALSE);
}

}  // namespace
