#include "dialogs/validate_code_frame.h"

#include <signdeck/ipc.h>

#include "dialog_stage.h"
#include "support/report_recorder.h"

namespace {

class CodeFrame : public DialogStage {
 protected:
  // What the frame answers after the user has typed a full-width "K7" and then done this.
  CZvStringW Ask(const std::function<void()>& action) {
    Meanwhile([&] {
      for (const wchar_t character : {L'Ｋ', L'７'}) SendMessageW(Handle(), WM_CHAR, character, 0);
      action();
    });
    const auto frame = CreateValidateCodeFrame();
    EXPECT_EQ(frame->Show(0, m_panel, m_prompt, TRUE), S_OK);
    EXPECT_FALSE(IsMasked());
    CZvBSTR code;
    frame->GetCode(&code);
    return Format(L"%s reason:%d closed:%d", code.Get() ? code.Get() : L"null", frame->GetReason(),
                  ReadValue(frame, &ILoginValidateCodeFrame2::GetClosedFlag));
  }

  DataBag m_prompt = DataBag::Create();
  CComPtr<ReportRecorder> m_reports = ReportRecorder::Subscribe();
};

TEST_F(CodeFrame, EachWayOutHasItsAnswer) {
  EXPECT_EQ(Ask([this] { Press(VK_RETURN); }), L"K7 reason:0 closed:0");
  EXPECT_EQ(Ask([this] { Click(L"Ok_Btn"); }), L"K7 reason:0 closed:0");
  EXPECT_EQ(Ask([this] { Click(L"ClearLess"); }), L"null reason:0 closed:0");
  EXPECT_EQ(Ask([this] { Click(L"Cancel_Btn"); }), L" reason:1 closed:1");
  EXPECT_EQ(m_announced.back(), EventIDs::Signdeck_CloseModal);
  EXPECT_EQ(Ask([this] { PostMessageW(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }), L" reason:1 closed:1");
  EXPECT_EQ(Ask([] { PostMessageW(nullptr, LoginIpc_EndModal, 0, 0); }), L" reason:1 closed:0");
  EXPECT_EQ(Ask([this] { CloseControl(Find(L"ModalFrame")); }), L" reason:1 closed:1");
  // Not for the picture that the user asked for.
  EXPECT_EQ(m_reports->heard, std::vector<CZvStringW>(6, L"0x8001e70"));
}

TEST_F(CodeFrame, LinksOpenUnsignedAndTheKnownOnesAreReported) {
  m_prompt.Set(LoginFailInfo::kExceptionInfo, Texts({{L"headtxt", L""},
                                                     {L"headlogo", L""},
                                                     {L"title", L""},
                                                     {L"txt1", LR"(<TITLE="Help", URL="https://a/$UIN$"> now)"},
                                                     {L"excptxt", LR"(<TITLE="Recent sign-ins", URL="https://b/">)"}}));
  const auto frame = CreateValidateCodeFrame();
  ASSERT_EQ(frame->Show(0, m_panel, m_prompt, FALSE), S_OK);
  EXPECT_EQ(TextOf(L"TextTop"), L"Help now");
  Click(L"TextTop", kTextStart);
  Click(L"TextTop", POINT{40, 8});
  Click(L"TextException", kTextStart);
  EXPECT_THAT(m_opened, ElementsAre(L"https://a/$UIN$", L"https://b/"));
  EXPECT_THAT(m_reports->heard, ElementsAre(L"0x8001e70", L"0x8001e6e"));
}

TEST_F(CodeFrame, NeitherARefusedShowNorAReleasedFrameLeavesAMask) {
  auto frame = CreateValidateCodeFrame();
  EXPECT_EQ(frame->Show(0, m_panel, nullptr, TRUE), E_FAIL);
  EXPECT_FALSE(IsMasked());
  EXPECT_EQ(frame->Show(0, m_panel, m_prompt, FALSE), S_OK);
  EXPECT_EQ(frame->Show(0, m_panel, m_prompt, FALSE), E_FAIL);
  EXPECT_TRUE(IsMasked());
  frame.Reset();
  EXPECT_FALSE(IsMasked());
}

}  // namespace
