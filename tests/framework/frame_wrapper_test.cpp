#include "framework/frame_wrapper.h"

#include <gmock/gmock.h>

#include "framework/event_binder.h"
#include "framework/link_button.h"
#include "framework/main_window.h"
#include "framework/message_binder.h"
#include "support/stage.h"

// A kind of frame that the GUI layer cannot make, so that its wrapper has nothing inside.
struct IWkHollowFrame : IWkFrame {};
COM_UUID(IWkHollowFrame, "3c1f6e0a-92d4-4b7e-8a15-d06b4e2f9c73");

namespace {

using testing::ElementsAre;

constexpr wchar_t kLayout[] = L"platformxtml:Signdeck2\\SimpleExceptionFrame.xml|SimpleExceptionFrame";

// Closes itself from its own button, and writes down what it lives through.
class Strip : public FrameWrapper<IWkFrame> {
 public:
  explicit Strip(std::vector<std::string>& diary) : m_diary(diary) {}
  ~Strip() { m_diary.emplace_back("freed"); }

  STDMETHODIMP OnCreate(IWkElement* parent, IZvData*) override {
    const HRESULT result = CreateFromXml(kLayout, parent);
    m_events.Bind(FindChildControl(this, L"btnclose"), WkEvent::kClick, &Strip::Close);
    m_events.Bind(this, WkEvent::kClosed, [this] { m_diary.emplace_back("closed"); });
    return result;
  }
  STDMETHODIMP OnDestroy() override {
    m_diary.emplace_back("teardown");
    return FrameWrapper::OnDestroy();
  }

 private:
  std::vector<std::string>& m_diary;
  FrameEventBinder<Strip> m_events{this};
};

class Hollow : public FrameWrapper<IWkHollowFrame, IWkHollowFrame> {
 public:
  STDMETHODIMP OnCreate(IWkElement* parent, IZvData*) override { return CreateFromXml(kLayout, parent); }
};

class Framework : public Stage {
 protected:
  Framework() {
    Add<IWkButton>(m_panel, L"Login_Btn", {100, 250, 200, 280});
    Add<IWkButton>(m_panel, L"Setting_Btn", {200, 250, 300, 280});
  }

  std::vector<std::string> m_diary;
};

TEST_F(Framework, AWindowClassLivesAsLongAsItsWindowAndStandsForIt) {
  CComPtr<IWkFrame> strip = CreateComObject<Strip>(m_diary);
  ASSERT_EQ(strip->OnCreate(m_panel, nullptr), S_OK);
  ASSERT_EQ(strip->OnCreate(m_panel, nullptr), S_OK) << "built again into the same frame";
  EXPECT_EQ(Find(L"SimpleExceptionFrame"), strip);
  EXPECT_EQ(GetOwnerFrame(strip), m_window);
  strip.Reset();
  EXPECT_TRUE(m_diary.empty());

  Click(L"btnclose");
  EXPECT_THAT(m_diary, ElementsAre("teardown", "closed", "freed"));
}

TEST_F(Framework, ALayoutOfTheWrongKindOrNoneLeavesNothingBehind) {
  EXPECT_FALSE(CreateWkFrameFromLayout<IWkButton>(kLayout, m_panel));
  EXPECT_FALSE(CreateWkFrameFromLayout(L"platformxtml:Signdeck2\\Missing.xml|SimpleExceptionFrame", m_panel));
  EXPECT_FALSE(Find(L"SimpleExceptionFrame"));
  EXPECT_FALSE(Find<IWkEdit>(L"Login_Btn"));
  EXPECT_FALSE(Find(nullptr));
}

TEST_F(Framework, AFrameWithNothingInsideRefusesEverythingAndBuildsNoWindow) {
  const auto hollow = CreateComObject<Hollow>();
  HWND window = nullptr;
  void* element = nullptr;
  EXPECT_EQ(hollow->SetHidden(FALSE), E_FAIL);
  EXPECT_EQ(hollow->GetHWND(&window), E_FAIL);
  EXPECT_EQ(hollow->AddSink(nullptr), E_FAIL);
  EXPECT_EQ(hollow->RaiseEvent(WkEvent::kClick, nullptr), E_FAIL);
  EXPECT_EQ(hollow->GetInnerElement(&element), S_FALSE);
  EXPECT_EQ(hollow->OnCreate(m_panel, nullptr), E_FAIL) << "the layout's node is not a hollow frame";
  EXPECT_FALSE(Find(L"SimpleExceptionFrame"));
  EXPECT_EQ(hollow->Close(), E_FAIL);
}

TEST_F(Framework, ALinkButtonIsClickedAsItself) {
  const auto link = Add<IWkButton>(m_panel, L"Link", {20, 100, 120, 130}, CreateComObject<CLinkBtn>());
  link->SetText(L"Help");
  FrameEventBinder events(this);
  events.Bind(link, WkEvent::kClick, [this] { m_diary.emplace_back("click"); });

  Click(L"Link");
  EXPECT_THAT(m_diary, ElementsAre("click"));
  EXPECT_EQ(TextOf(L"Link"), L"Help");
  EXPECT_TRUE(CComQIPtr<IWkDrawable>(link));
}

TEST_F(Framework, EachEventOfEachControlHasItsLatestHandlerUntilItIsUnbound) {
  const auto note = [this](const char* entry) { return [=, this] { m_diary.emplace_back(entry); }; };
  const auto login = Find(L"Login_Btn"), settings = Find(L"Setting_Btn");
  FrameEventBinder events(this);
  EXPECT_FALSE(events.Bind(nullptr, WkEvent::kClick, note("nobody")));
  events.Bind(login, WkEvent::kClick, note("replaced"));
  events.Bind(login, WkEvent::kClick, note("login"));
  events.Bind(login, WkEvent::kLabelClick, note("label"));
  events.Bind(settings, WkEvent::kClick, [&] {
    events.UnbindAll();
    m_diary.emplace_back("settings");
  });

  RaiseFrameEvent(login, WkEvent::kClick);
  RaiseFrameEvent(login, WkEvent::kLabelClick);
  events.DetachSink(login);
  for (const auto& control : {login, settings, settings}) RaiseFrameEvent(control, WkEvent::kClick);
  EXPECT_THAT(m_diary, ElementsAre("login", "label", "settings"));
}

TEST_F(Framework, AMessageHandlerHearsOnlyItsSenderAndMayKeepAKeyFromIt) {
  FrameEventBinder events(this);
  FrameMessageBinder messages(this);
  events.Bind(Find(L"Login_Btn"), WkEvent::kClick, [this] { m_diary.emplace_back("click"); });
  ASSERT_EQ(messages.AttachSink(m_panel), S_OK);
  messages.Register(Find(L"Setting_Btn"), WkMessage::KeyDown, [this] { m_diary.emplace_back("other sender"); });
  messages.Register(Find(L"Login_Btn"), WkMessage::KeyDown,
                    [](const tagBaseArg& key) { return key.code == VK_RETURN; });

  FocusControl(Find(L"Login_Btn"));
  Press(VK_RETURN);
  EXPECT_TRUE(m_diary.empty());
  messages.UnbindAll();
  Press(VK_RETURN);
  EXPECT_THAT(m_diary, ElementsAre("click"));
}

TEST_F(Framework, ThePasswordControlInUseIsForgottenWhenItCloses) {
  SetGlobalValue(Find(L"Setting_Btn"));
  SetGlobalValue(Find(L"Login_Btn"));
  CloseControl(Find(L"Setting_Btn"));
  EXPECT_EQ(GetGlobalValue(), Find<IWkWin>(L"Login_Btn"));
  CloseControl(Find(L"Login_Btn"));
  EXPECT_EQ(GetGlobalValue(), nullptr);
}

}  // namespace
