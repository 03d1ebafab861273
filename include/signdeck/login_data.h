// What passes between the panel and the client's login: the request, the result, and the questions in between.
#pragma once

#include <sharekit/data_bag.h>

// A password leaves the edit as a digest of this size. Anything longer is a saved record.
inline constexpr size_t kPasswordDigestSize = 16;

enum class PasswordType : int { None = 0, Digest = 1, SavedRecord = 3, QRTicket = 4 };

namespace LoginRequestData {
inline constexpr Key<PasswordType> kPwdType{L"nPwdType"};
inline constexpr Key<bool> kRememberPwd{L"bRememberPwd"};
inline constexpr Key<CZvStringW> kAccount{L"strAccount"};
inline constexpr Key<WORD> kStatus{L"wStatus"};
inline constexpr Key<CZvBuffer> kPwd{L"bufPwd"};
inline constexpr Key<CZvBuffer> kPwdHashOne{L"bufPwdHashOne"};  // Only with a digest.
}  // namespace LoginRequestData

// Any other value is a failure too, and is shown with the common text.
enum class LoginResult : int {
  LoginAgain = -1986,
  Success = -2,
  TimeOut = 1,
  WrongPassword = 2,
  Refused = 3,  // Has no handling of its own: the prompt says it all.
  NewEncryption = 6,
  Silent = 7,  // Ended without anything to tell the user, as after a cancel.
  PasswordExpired = 8,
  AlreadyLoggedIn = 9,
  PwdGuard = 12,
};

namespace LoginFailInfo {
inline constexpr Key<CZvStringW> kFailPrompt{L"strFailPrompt"};
inline constexpr Key<int> kFailStep{L"nFailStep"};
inline constexpr Key<int> kFailDetailErrorCode{L"nFailDetailErrorCode"};
inline constexpr Key<DWORD> kServerSubResult{L"dwSSOServerReturnSubResult"};
inline constexpr Key<DataBag> kExceptionInfo{L"errPromptSubData"};
inline constexpr Key<BYTE> kResult{L"cResult"};
inline constexpr Key<LoginResult> kLoginRet{L"LoginRet"};  // Added on the way to the panel process.
// The login was not begun, as this computer cannot take the account now; the prompt says why, as a panel's own check
// before the login would have.
inline constexpr Key<bool> kRefusedHere{L"bRefusedHere"};
}  // namespace LoginFailInfo

// Whoever takes an event of the client's login sets this to false in its bag.
inline constexpr Key<bool> KeyUnhandled{L"strUnhandled"};

namespace VerifyCodeData {
inline constexpr Key<CZvBuffer> kPicture{L"bufVerifyPic"};
inline constexpr Key<CZvStringW> kInput{L"bsInput"};  // Empty, and not cancelled, asks for a new picture.
inline constexpr Key<DWORD> kCancel{L"bCancel"};
inline constexpr Key<DWORD> kEnd{L"bEnd"};
}  // namespace VerifyCodeData

// The password guard's bags.
inline constexpr Key<DataBag> KeyPwdGuardSceanData{L"strPwdGuardSceanData"};
inline constexpr Key<DataBag> KeyPwdGuardAskData{L"strPwdGuardAskData"};
inline constexpr Key<DataBag> KeyPwdGuardReplyData{L"strPwdGuardReplyData"};
inline constexpr Key<BYTE> KeyPwdGuardOtpBool{L"strPwdGuardOtpBool"};
inline constexpr Key<DataBag> KeyVerifyFailedSceanData{L"strVerifyFailedSceanData"};
inline constexpr Key<DataBag> KeyVerifyFailedData{L"strVerifyFailedData"};
inline constexpr Key<bool> KeyVerifyFailedRetryBool{L"strVerifyFailedRetryBool"};
inline constexpr Key<CZvBuffer> KeyEpkBuffer{L"strEpkBuffer"};
