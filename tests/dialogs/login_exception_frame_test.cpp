#include "dialogs/login_exception_frame.h"

#include <sharekit/file.h>
#include <signdeck/dialog_services.h>

#include "dialog_stage.h"
#include "services/resources.h"

namespace {

// The control of a system message box that holds its text.
constexpr int kSystemBoxText = 0xFFFF;

class HostExtension : public CComObjectRoot<>, public IExceptionExtraButton, public IUpdatePromptHandler {
 public:
  using Interfaces = InterfaceMap<IExceptionExtraButton, IUpdatePromptHandler>;

  STDMETHODIMP GetButton(BOOL* show, BSTR* text) override {
    *show = TRUE;
    return ReturnText(text, L"Report");
  }
  STDMETHODIMP OnClick() override { return ReturnValue(&clicks, clicks + 1); }
  STDMETHODIMP ShowUpdatePrompt(LPCWSTR text, IZvData*, HWND) override { return ReturnValue(&prompt, text); }

  int clicks = 0;
  CZvStringW prompt;
};

class ExceptionFrame : public DialogStage {
 protected:
  HRESULT Show(const DataBag& info) { return CreateLoginExceptionFrame()->ShowExceptionInfo(info, m_panel, 10006); }
  RECT BoundsOf(LPCWSTR name) const { return ReadValue(Find(name), &IWkWin::GetBounds); }
};

TEST_F(ExceptionFrame, OnlyWellFormedButtonsCount) {
  const struct {
    size_t index;
    LPCWSTR entry;
    std::optional<NoticeButton> button;
  } cases[] = {
      {0, L"OK,1", NoticeButton{L"OK", NoticeAction::Close}},
      {1, L"OK,1", std::nullopt},
      {1, L"OK,2,", NoticeButton{L"OK", NoticeAction::Cancel}},
      {2, L"Help,3,a,b", NoticeButton{L"Help", NoticeAction::OpenAddress, L"a,b"}},
      {0, L",1", std::nullopt},
      {0, L"OK,,1", std::nullopt},
      {1, L"Go,4,x", std::nullopt},
  };
  for (const auto& [index, entry, button] : cases) {
    const DataBag info = Texts({{L"headtxt", L""}, {ExceptionInfo::kButtons[index].name, entry}});
    EXPECT_EQ(ParseExceptionInfo(info)->buttons[index], button) << entry;
  }
  EXPECT_FALSE(ParseExceptionInfo(Texts({{L"bt1", L"OK,1"}})));
}

TEST_F(ExceptionFrame, NamesTheAccountThatItIsAbout) {
  ASSERT_EQ(Show(Texts({{L"headtxt", L"Notice"}})), S_OK);
  EXPECT_EQ(TextOf(L"Heading"), L"10006 is not signed in");
}

TEST_F(ExceptionFrame, LinksKeepItOpenAndTheFocusedButtonEndsIt) {
  ASSERT_EQ(Show(Texts({{L"headtxt", L"Notice"},
                        {L"txt1", LR"(<TITLE="Why", URL="https://a/$UIN$">?)"},
                        {L"icotxt", LR"(ss_info,<TITLE="See", URL="https://b/">, below)"},
                        {L"bt1", L"OK,1"},
                        {L"bt2", L"Help,3,https://c/$UIN$"},
                        {L"btfoc", L"2"}})),
            S_OK);
  EXPECT_EQ(TextOf(L"TextDown1"), L"See, below");
  EXPECT_FALSE(IsControlShown(Find(L"Btn3")));
  FocusControl(Add<IWkButton>(m_panel, L"UnderTheMask", {0, 0, 10, 10}));
  Press(VK_RETURN);
  EXPECT_THAT(m_announced, ElementsAre(EventIDs::Signdeck_OpenModal, EventIDs::Signdeck_CancelModal));

  Show(Texts({{L"headtxt", L""},
              {L"txt1", LR"(<TITLE="Why", URL="https://a/$UIN$">)"},
              {L"txt3", LR"(<TITLE="See", URL="https://b/">)"}}));
  Click(L"TextDown2", kTextStart);
  Click(L"TextTop", kTextStart);
  EXPECT_TRUE(IsMasked());
  EXPECT_THAT(m_opened, ElementsAre(L"https://c/10006", L"https://b/", L"https://a/10006"));
  EXPECT_EQ(BoundsOf(L"TextDown1").left, BoundsOf(L"SmallIcon").left);
}

TEST_F(ExceptionFrame, ABareNoticeHasOneButtonAndGivesTheLowerAreaToItsText) {
  Show(Texts({{L"strHeadText", L""}, {L"strTextTop", L"Already in fields"}}));
  EXPECT_EQ(TextOf(L"TextTop"), L"Already in fields");
  EXPECT_EQ(BoundsOf(L"SVContent").bottom, BoundsOf(L"DownArea").bottom);
  EXPECT_EQ(TextOf(L"Btn1"), L"Close");
  Click(L"Btn1");
  EXPECT_FALSE(IsMasked());

  Show(nullptr);
  Click(L"btnclose");
  EXPECT_FALSE(IsMasked());
}

TEST_F(ExceptionFrame, TheHostsExtensionsGetTheirButtonAndTheUpdatePrompt) {
  const auto extension = CreateComObject<HostExtension>();
  ASSERT_TRUE(SubscribePlatformEvent<IExceptionExtraButton>(extension));
  Show(Texts({{L"headtxt", L""}}));
  EXPECT_EQ(TextOf(L"BtnExt"), L"Report");
  Click(L"BtnExt");
  EXPECT_EQ(extension->clicks, 1);
  EXPECT_FALSE(IsMasked());

  ASSERT_TRUE(SubscribePlatformEvent<IUpdatePromptHandler>(extension));
  CreateLoginExceptionFrame()->ShowMessage(L"Update", DataBag::Create().Set(kMessageIsUpdatePrompt, true), nullptr);
  EXPECT_EQ(extension->prompt, L"Update");
}

TEST_F(ExceptionFrame, AMessageThatIsNoUpdatePromptIsASystemBoxOverTheGivenWindow) {
  const auto extension = CreateComObject<HostExtension>();
  ASSERT_TRUE(SubscribePlatformEvent<IUpdatePromptHandler>(extension));
  HWND owner = nullptr;
  std::array<wchar_t, 64> text{};
  Meanwhile([&] {
    const HWND box = FindWindowW(nullptr, LoadPlatformString(L"TitlePrompt"));
    owner = GetWindow(box, GW_OWNER);
    GetDlgItemTextW(box, kSystemBoxText, text.data(), text.size());
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  const DataBag options = DataBag::Create().Set(kMessageIsUpdatePrompt, false);
  EXPECT_EQ(CreateLoginExceptionFrame()->ShowMessage(L"Plain words", options, Handle()), S_OK);
  EXPECT_EQ(owner, Handle());
  EXPECT_STREQ(text.data(), L"Plain words");
  EXPECT_EQ(extension->prompt, L"");
}

TEST_F(ExceptionFrame, WithoutAWindowItFailsAndLeavesNoMask) {
  EXPECT_EQ(CreateLoginExceptionFrame()->ShowExceptionInfo(Texts({}), nullptr, 0), E_FAIL);
  FS::SetPathAlias(L"platformxtml:", L"C:\\nowhere");
  EXPECT_EQ(Show(Texts({})), E_FAIL);
  EXPECT_FALSE(IsMasked());
}

}  // namespace
