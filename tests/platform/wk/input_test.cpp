/*
 * Drives a real window with injected keys and mouse events and checks which controls answer, and
 * in what order. A test opens a layout, binds controls so that an event adds a name to one list,
 * acts, and compares that list with Heard, which also empties it for the next stage. Injecting
 * pumps the message queue, so the effect of a key or click can be read on the next line.
 */
#include "window_test.h"

namespace {

class Input : public WindowTest {
 protected:
  void HearClicks(std::initializer_list<LPCWSTR> names) {
    for (const LPCWSTR name : names) Hear(Find(name), WkEvent::kClick, name);
  }
};

TEST_F(Input, AClickReachesTheTopmostControlThatCanBeSeenAndEndsOnIt) {
  Open(R"(<Button name="Under" size="100,30"/>
          <Button name="Over" size="100,30"/>
          <Frame name="Glass" anchor="FILL"/>)");
  HearClicks({L"Under", L"Over"});
  const auto over = Find(L"Over");

  Click(over);
  // At alpha 0 a control no longer takes the pointer, so the second click lands on Under.
  over->SetAlpha(0);
  Click(over);
  EXPECT_THAT(Heard(), ElementsAre(L"Over", L"Under"));

  over->SetAlpha(255);
  PointAt(over);
  Mouse(MOUSEEVENTF_LEFTDOWN);
  // The mouse button comes up at the window's middle, outside the 100 by 30 control, so the press
  // does not count as a click.
  PointAt(m_window);
  Mouse(MOUSEEVENTF_LEFTUP);
  // Disabled differs from unseen: Over still stops the click, and Under hears nothing.
  over->EnableWindow(FALSE);
  Click(over);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Input, TabFollowsTheOrderSkipsWhatCannotBeUsedAndStaysInAModalElement) {
  Open(R"(<Button name="Last" tabOrder="1"/>
          <Button name="First"/>
          <Button hidden="1"/>
          <Frame disabled="1"><Button/></Frame>
          <Button name="Second"/>
          <Frame name="Dialog" modal="1" hidden="1"><Button name="Inside"/></Frame>)");
  HearClicks({L"First", L"Second", L"Last", L"Inside"});
  // Space clicks whatever has the focus, which turns the path of the focus into a list of names.
  const auto pressNext = [](const std::vector<WORD>& keys) {
    Press(keys);
    Press({VK_SPACE});
  };

  // There are three usable stops, so the fourth Tab wraps from Last to First, and Shift+Tab then
  // goes back to Last.
  for (int stop = 0; stop < 4; ++stop) pressNext({VK_TAB});
  pressNext({VK_SHIFT, VK_TAB});
  EXPECT_THAT(Heard(), ElementsAre(L"First", L"Second", L"Last", L"First", L"Last"));

  Find(L"Dialog")->SetHidden(FALSE);
  pressNext({VK_TAB});
  pressNext({VK_TAB});
  Find(L"Dialog")->Close();
  // No Tab comes first: closing the dialog must have given the focus back to Last.
  Press({VK_SPACE});
  EXPECT_THAT(Heard(), ElementsAre(L"Inside", L"Inside", L"Last"));
}

TEST_F(Input, EnterAndEscapeGoToTheirButtonsUnlessTheFocusUsesThem) {
  Open(R"(<Edit name="Edit"/><Button name="Plain"/><Button name="Ok" default="1"/><Button name="No" cancel="1"/>)");
  HearClicks({L"Plain", L"Ok", L"No"});
  Find(L"Edit")->SetFocus();
  // The edit leaves Enter to Ok and Escape to No. After Tab the focus is on Plain, which uses
  // Enter itself.
  for (const WORD key : {VK_RETURN, VK_ESCAPE, VK_TAB, VK_RETURN}) Press({key});
  EXPECT_THAT(Heard(), ElementsAre(L"Ok", L"No", L"Plain"));
}

TEST_F(Input, AnEditWorksAsWindowsOwnDoes) {
  Open(R"(<Edit name="Edit" size="200,30" maxLength="16"/>)");
  const auto edit = Find<IWkEdit>(L"Edit");
  edit->SetFocus();

  struct Case {
    std::vector<std::vector<WORD>> keys;
    std::wstring_view typed;
    std::wstring_view result;
  };
  // Each case starts from "one two" with the caret at its end. In the third, cutting the last word
  // leaves "one ", pasting at the start gives "twoone ", and the typed space makes "two one ". In
  // the last, 7 characters are there and 9 of the typed ones fit into 16.
  const Case cases[] = {
      {{{VK_HOME}, {VK_DELETE}}, L"O", L"One two"},
      {{{VK_CONTROL, VK_BACK}}, L"", L"one "},
      {{{VK_CONTROL, VK_SHIFT, VK_LEFT}, {VK_CONTROL, 'X'}, {VK_HOME}, {VK_CONTROL, 'V'}}, L" ", L"two one "},
      {{{VK_CONTROL, 'A'}, {VK_BACK}, {VK_CONTROL, 'Z'}}, L"", L"one two"},
      {{{VK_SHIFT, VK_HOME}, {VK_LEFT}}, L">", L">one two"},
      {{}, L" three four five", L"one two three fo"},
  };
  for (const auto& [keys, typed, result] : cases) {
    edit->SetText(L"one two");
    std::ranges::for_each(keys, Press);
    Type(typed);
    EXPECT_EQ(ReadText(edit, &IWkEdit::GetText), result);
  }

  edit->SetText(L"a");
  // Type sends the two UTF-16 units as separate events; one Backspace must take both.
  Type(L"\U0001F600");
  Press({VK_BACK});
  Click(edit, POINT{3, 15});
  Type(L"b");
  EXPECT_EQ(ReadText(edit, &IWkEdit::GetText), L"ba") << "a surrogate pair is one character";
}

TEST_F(Input, AnEditForDigitsTakesNoOtherCharacterByKeyOrByPaste) {
  Open(R"(<Edit name="Port" size="100,30" maxLength="5" digits="1"/><Edit name="Other" pos="0,40" size="100,30"/>)");
  const auto port = Find<IWkEdit>(L"Port");
  const auto other = Find<IWkEdit>(L"Other");
  const auto pasteFrom = [&](LPCWSTR text) {
    other->SetText(text);
    other->SetFocus();
    Press({VK_CONTROL, 'A'});
    Press({VK_CONTROL, 'C'});
    port->SetFocus();
    Press({VK_END});
    Press({VK_CONTROL, 'V'});
  };

  port->SetFocus();
  Type(L"8a0-8 0");
  EXPECT_EQ(ReadText(port, &IWkEdit::GetText), L"8080");
  // A text with another character in it is refused whole: the 1 is not taken either.
  pasteFrom(L"1x");
  EXPECT_EQ(ReadText(port, &IWkEdit::GetText), L"8080");
  pasteFrom(L"12");
  EXPECT_EQ(ReadText(port, &IWkEdit::GetText), L"80801") << "up to the longest text that it takes";
}

TEST_F(Input, CheckBoxesAndRadioButtonsAnnounceEveryChange) {
  Open(R"(<CheckBox name="Box" text="Box"/>
          <RadioGroup name="Group" pos="0,40" stack="column"><Radio name="A" checked="1"/><Radio name="B"/></RadioGroup>)");
  Hear(Find(L"Box"), WkEvent::kCheckChanged, L"box");
  Click(Find(L"Box"));
  // The click has already checked the box, so this raises no event; unchecking raises the second.
  Find<IWkCheckable>(L"Box")->SetCheck(TRUE);
  Find<IWkCheckable>(L"Box")->SetCheck(FALSE);
  EXPECT_THAT(Heard(), ElementsAre(L"box", L"box"));

  const auto selected = [this] { return ReadText(Find<IWkRadioGroup>(L"Group"), &IWkRadioGroup::GetSelectedItem); };
  Click(Find(L"B"));
  EXPECT_EQ(selected(), L"B");
  EXPECT_FALSE(ReadValue(Find<IWkCheckable>(L"A"), &IWkCheckable::GetCheck));
  Press({VK_UP});
  EXPECT_EQ(selected(), L"A");
}

TEST_F(Input, OnlyTheLinkOfARichTextIsFollowedAndBrokenMarkUpIsShown) {
  Open(R"(<RichText name="Text" size="280,20"/>)");
  const auto text = Find<IWkRichText>(L"Text");
  std::vector<CZvStringW> followed;
  m_events.Bind(text, WkEvent::kLinkClick, [&](const DataBag& link) { followed.push_back(link.Get(WkKey::kLabel)); });

  text->SetText(LR"(<link config="Link" label="help">Help</link> or <link label="x">not closed)");
  // The first link turns into its words; the second has no end tag, so its mark-up stays as text.
  EXPECT_EQ(ReadText(text, &IWkTextLabel::GetText), LR"(Help or <link label="x">not closed)");
  Click(text, POINT{100, 10});
  EXPECT_THAT(followed, IsEmpty());
  Click(text, POINT{8, 10});
  Press({VK_RETURN});
  EXPECT_THAT(followed, ElementsAre(L"help", L"help"));
}

TEST_F(Input, ATooltipComesAfterARestButNotForAControlThatWasCoveredMeanwhile) {
  TestClock clock;
  Open(R"(<Button name="Help" size="80,30" tooltip="Explains"/><Frame name="Dialog" modal="1" hidden="1"/>)");
  PointAt(Find(L"Help"));
  clock.Advance(1s);
  // Children 0 and 1 are Help and Dialog, so a bubble comes after them at 2.
  EXPECT_EQ(ReadText(CComQIPtr<IWkTextLabel>(ChildOf(m_window, {2})), &IWkTextLabel::GetText), L"Explains");

  PointAt(m_window);
  EXPECT_FALSE(ChildOf(m_window, {2}));
  PointAt(Find(L"Help"));
  Find(L"Dialog")->SetHidden(FALSE);
  clock.Advance(1s);
  EXPECT_FALSE(ChildOf(m_window, {2}));
}

// Global because a timer procedure gets no pointer to the test.
bool g_menuOpened = false;

// Run by the loop of a menu, which nobody else would end.
void CALLBACK EndMenuAndNoteIt(HWND, UINT, UINT_PTR, DWORD) {
  GUITHREADINFO thread{.cbSize = sizeof(GUITHREADINFO)};
  constexpr DWORD kInMenu = GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE;
  if (GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & kInMenu || thread.hwndMenuOwner)) {
    g_menuOpened = true;
  }
  EndMenu();
}

TEST_F(Input, OnlyAWindowThatIsShownOpensItsSystemMenu) {
  // Without a window the timer gets a new id, which KillTimer needs, and its messages are
  // dispatched by whichever loop of the thread is running, the menu's included.
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, EndMenuAndNoteIt);
  Open("");
  // As a taskbar asks for it. The journeys also ask in the other ways, from another process.
  const auto opensMenu = [window = GetWindowHandle(m_window)] {
    constexpr UINT kPopupSystemMenu = 0x313;
    g_menuOpened = false;
    // Returns only once the menu's loop has ended, so the flag is settled when it is read. For a
    // hidden window no menu opens and the flag stays false.
    SendMessageW(window, kPopupSystemMenu, 0, 0);
    return g_menuOpened;
  };
  EXPECT_TRUE(opensMenu());
  m_window->ShowWindow(SW_HIDE);
  EXPECT_FALSE(opensMenu());
  KillTimer(nullptr, timer);
}

TEST_F(Input, ATextCutShortShowsItselfWholeUnderThePointerUnlessItHasATipOfItsOwn) {
  TestClock clock;
  Open(R"(<Label name="Cut" size="40,20" wrap="0" text="user@example.org"/>
          <Label name="Whole" pos="0,30" size="140,20" wrap="0" text="user@example.org"/>
          <Label name="Own" pos="0,60" size="40,20" wrap="0" text="user@example.org" tooltip="Explains"/>)");
  const auto tipFor = [&](LPCWSTR name) {
    PointAt(Find(L"Whole"), POINT{130, 10});  // Beyond its text, where a pointer is on no tip.
    PointAt(Find(name));
    clock.Advance(1s);
    return ReadText(CComQIPtr<IWkTextLabel>(ChildOf(m_window, {3})), &IWkTextLabel::GetText);
  };
  EXPECT_EQ(tipFor(L"Cut"), L"user@example.org");
  EXPECT_EQ(tipFor(L"Whole"), L"");
  EXPECT_EQ(tipFor(L"Own"), L"Explains");
}

TEST_F(Input, TabStopsOnceInARadioGroupAtItsChoice) {
  Open(R"(<Button name="Before" size="80,20"/>
          <RadioGroup pos="0,30" stack="column"><Radio name="A"/><Radio name="B" checked="1"/><Radio name="C"/></RadioGroup>
          <Button name="After" pos="0,150" size="80,20"/>)");
  for (const LPCWSTR name : {L"A", L"B", L"C", L"After"}) Hear(Find(name), WkEvent::kClick, name);
  Find(L"Before")->SetFocus();
  // The first Tab goes to B, the checked one, past A; the second leaves the group without stopping
  // at C.
  for (const WORD key : {VK_TAB, VK_SPACE, VK_TAB, VK_SPACE}) Press({key});
  EXPECT_THAT(Heard(), ElementsAre(L"B", L"After"));
}

TEST_F(Input, AScrollViewFollowsKeysAndThumbAndComesBackWhenItsContentShrinks) {
  Open(R"(<ScrollView name="View" size="100,100"><Frame name="Page" size="50,250"/></ScrollView>)");
  const auto top = [this] { return ReadValue(Find(L"Page"), &IWkWin::GetBounds).top; };
  Find(L"View")->SetFocus();
  Press({VK_NEXT});
  EXPECT_EQ(top(), -100);
  Press({VK_NEXT});
  // Content of 250 pixels in a view of 100 can scroll by 150, so the second page stops short.
  EXPECT_EQ(top(), -150);
  Click(Find(L"View"), POINT{96, 2});
  EXPECT_EQ(top(), 0);

  Press({VK_NEXT});
  // 80 pixels fit into the view, so the offset of 100 must go back to 0.
  Find(L"Page")->SetSize(50, 80);
  EXPECT_EQ(top(), 0);
}

TEST_F(Input, AnEditNeverSplitsASurrogatePair) {
  Open(R"(<Edit name="Box" size="200,30" maxLength="4"/>)");
  const auto box = Find<IWkEdit>(L"Box");
  box->SetFocus();
  // The a and one pair make 3 units of 4. The second pair needs 2, so it is dropped whole.
  Type(L"a\U0001F600\U0001F600");
  EXPECT_EQ(ReadText(box, &IWkEdit::GetText), L"a\U0001F600");
  // Left passes the whole pair, b goes in before it, and Delete takes both units after the caret.
  Press({VK_LEFT});
  Type(L"b");
  Press({VK_DELETE});
  EXPECT_EQ(ReadText(box, &IWkEdit::GetText), L"ab");
}

}  // namespace
