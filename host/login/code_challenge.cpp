#include "host/login/code_challenge.h"

#include <sharekit/log.h>
#include <signdeck/dialogs.h>

#include "host/core/texts.h"
#include "host/login/code_picture.h"

namespace host {
namespace {

DataBag MakePrompt(bool afterMistake) {
  return DataBag::Create()
      .Set(ExceptionInfo::kHeadText, LoadText(L"ValidateCode_Heading"))
      .Set(ExceptionInfo::kHeadLogo, afterMistake ? L"shield_aler" : L"shield_normal")
      .Set(ExceptionInfo::kTitle, LoadText(L"ValidateCode_Heading"))
      .Set(ExceptionInfo::kUpperText, LoadText(afterMistake ? L"HostCode_Wrong" : L"ValidateCode_Prompt"))
      .Set(ExceptionInfo::kExceptionText, LoadText(L"HostCode_Why"));
}

}  // namespace

void CodeChallenge::Run(const DirectoryAccount&, Finish finish) {
  for (bool mistaken = false;;) {
    const CZvStringW code = MakeVerificationCode();
    const DataBag question = DataBag::Create()
                                 .Set(VerifyCodeData::kPicture, DrawCodePicture(code))
                                 .Set(LoginFailInfo::kExceptionInfo, MakePrompt(mistaken));
    ZvLog::Write(L"Login", mistaken ? L"asking for a code after a wrong one" : L"asking for a code");
    if (!AskUser(LoginProcessEvent::PwdGuard::OnServerVerifyCode, question))
      return finish(Verdict::Failure(LoginResult::Refused, L"HostLogin_UnknownChallenge"));

    const auto input = question.Find(VerifyCodeData::kInput);
    if (!input || question.Get(VerifyCodeData::kCancel)) return finish(Verdict::Failure(LoginResult::Silent));
    if (EqualsNoCase(Trim(*input), code)) return finish({});
    mistaken = !input->empty();
  }
}

}  // namespace host
