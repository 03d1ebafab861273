// The rarer ways of a login's questions. The journeys follow the usual ones across real processes.
#include "panel/processes/login_questions.h"

#include <fwbase/multi_login.h>
#include <signdeck/login_data.h>

#include "host/guard/guard_data.h"
#include "host/guard/guard_service.h"
#include "host/login/code_picture.h"
#include "support/stage.h"

namespace {

using LoginProcessEvent::PwdGuard;

class LoginQuestions : public Stage {
 protected:
  LoginQuestions() {
    Util::MultiLogin::SetCurMappingName(Format(L"Questions%lu", GetCurrentProcessId()));
    m_platform.GetCore().RegisterService<IPwdGuardService>(m_guard);
  }

  LONG PictureWidth() const {
    CComPtr<IWkImage> picture;
    Find(L"Picture")->GetBkImage(&picture);
    return ReadValue(picture, &IWkImage::GetSize).cx;
  }

  CComPtr<IPwdGuardService> m_guard = CreateComObject<host::GuardService>();
};

TEST_F(LoginQuestions, APanelThatCannotAskStillLetsTheLoginProcessGo) {
  IPCHandler::SetThreadId(IpcWnd_LoginProcess, GetCurrentThreadId());
  // Without a question, and then without a main frame to show it in.
  for (const DataBag& question : {DataBag(), DataBag::Create().Set(VerifyCodeData::kEnd, 0)}) {
    IPCHandler::SetShareInfo(kShareVerifyCode, question);
    OnLoginQuestion(PwdGuard::OnServerVerifyCode, nullptr);
    MSG message;
    EXPECT_TRUE(PeekMessageW(&message, nullptr, LoginIpc_EndModal, LoginIpc_EndModal, PM_REMOVE));
    EXPECT_FALSE(IPCHandler::GetShareInfo(kShareVerifyCode).Find(VerifyCodeData::kInput));
  }
}

TEST_F(LoginQuestions, AReplyCountsOnlyAtTheAddressOfALiveBag) {
  OnPwdGuardMessage(PwdGuardStep::Reply, 0x1234);
  EXPECT_FALSE(IPCHandler::GetShareInfo(kSharePwdGuard));

  const DataBag reply = DataBag::Create().Set(KeyPwdGuardOtpBool, 1);
  OnPwdGuardMessage(PwdGuardStep::Reply, reinterpret_cast<LPARAM>(static_cast<IZvData*>(reply)));
  EXPECT_EQ(IPCHandler::GetShareInfo(kSharePwdGuard).Get(KeyPwdGuardOtpBool), 1);
}

TEST_F(LoginQuestions, TheGuardsWindowTakesAPictureAndAnotherQuestionAndCanBeEnded) {
  ASSERT_EQ(m_guard->AskPwdGuard(nullptr, DataBag::Create().Set(host::GuardData::kQuestion, L"First?"), nullptr,
                                 nullptr, m_panel),
            S_OK);

  IPCHandler::SetShareInfo(kShareEmkPicture, DataBag::Create().Set(KeyEpkBuffer, host::DrawCodePicture(L"K7")));
  OnPwdGuardMessage(PwdGuardStep::EmkPicture, 0);
  EXPECT_EQ(PictureWidth(), 150);

  IPCHandler::SetShareInfo(kSharePwdGuardTypeChange, DataBag::Create().Set(host::GuardData::kQuestion, L"Second?"));
  for (const bool isLoginProcess : {false, true}) {
    Util::MultiLogin::SetIfLoginProcess(isLoginProcess);
    OnPwdGuardMessage(PwdGuardStep::ChangeType, 0);
    EXPECT_EQ(TextOf(L"Question"), isLoginProcess ? L"Second?" : L"First?");
  }

  OnPwdGuardMessage(PwdGuardStep::Cancel, 0);
  EXPECT_FALSE(Find(L"Guard"));
}

}  // namespace
