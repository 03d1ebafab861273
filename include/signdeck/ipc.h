// How the processes of one login talk: numbered messages to windows in numbered slots, and bags shared under a name.
#pragma once

#include <fwbase/ipc_handler.h>

// 2235 to 2244, when sent to IpcWnd_PwdClient, are the password control's requests to its edit.
enum LoginIpcMsg : UINT {
  LoginIpc_EndModal = 1246,  // A thread message: ends a modal loop in the login process.

  LoginIpc_PwdGuard = 2024,         // wParam: PwdGuardStep
  LoginIpc_LoginResult = 2025,      // wParam: LoginResultNotice
  LoginIpc_CancelLogin = 2026,      // wParam: CancelKind. Answers 1.
  LoginIpc_FaceFrame = 2027,        // The address and the length of a camera frame.
  LoginIpc_PwdGuardReply = 2029,    // To the client's own window: the one-time-password flag and the reply bag.
  LoginIpc_PwdGuardEnd = 2030,      // To the client's own window.
  LoginIpc_IMFail = 2124,           // The login process has no IM core.
  LoginIpc_VerifyCode = 2125,       // wParam: kAskForVerifyCode, about the bag under kShareVerifyCode.
  LoginIpc_FaceCheckResult = 2127,  // wParam: the result.
  LoginIpc_LoadFlash = 2225,
  LoginIpc_PwdClientReady = 2234,  // wParam: the password edit's window.
  LoginIpc_StartLogin = 2236,      // To the spare, with the command under kShareCommand.
  LoginIpc_PwdEditChanged = 2324,
  LoginIpc_PwdEditTab = 2325,  // wParam 1 with Shift.
  LoginIpc_PwdEditEnter = 2326,

  LoginIpc_QRNotifyHost = 2424,  // The login process is ready for LoginIpc_QRStart.
  LoginIpc_QRStart = 2425,
  LoginIpc_QRCancel = 2426,
  LoginIpc_QREvent = 2427,  // wParam: the event, whose bag is under kShareQRLogin.
  LoginIpc_QRSuccess = 2428,
  LoginIpc_QRStartFailed = 2429,

  LoginIpc_CheckCancel = 15425,  // A cancelled spare is leaving.
};

enum class PwdGuardStep : WPARAM {
  Ask = 1,
  Reply = 2,  // lParam: a bag of the receiving process, or 0.
  EmkPicture = 3,
  VerifyFailed = 4,
  Cancel = 8,
  ChangeType = 9,
  End = 10,
};

inline constexpr WPARAM kAskForVerifyCode = 1;

enum class LoginResultNotice : WPARAM { End = 1, Failed = 2 };
enum class CancelKind : WPARAM { Cancel = 2, Quit = 4 };

// The dwData of a WM_COPYDATA that hands a running client a command line. It answers with the id of the process.
inline constexpr ULONG_PTR LoginIpc_CopyDataCmdLine = 0x464;

inline constexpr wchar_t kShareCommand[] = L"g_CmdStr";
inline constexpr wchar_t kShareLoginFailure[] = L"g_ShareErrorFileName";
inline constexpr wchar_t kShareVerifyCode[] = L"g_ServerVerifiedCodeData";
inline constexpr wchar_t kSharePwdGuard[] = L"g_PwdGuardData";
inline constexpr wchar_t kSharePwdGuardError[] = L"g_PwdGuardErrorData";
inline constexpr wchar_t kShareEmkPicture[] = L"g_pwdEMkpicData";
inline constexpr wchar_t kSharePwdGuardTypeChange[] = L"g_pwdGuardTypeChangeData";
inline constexpr wchar_t kShareQRLogin[] = L"g_QRLoginData";

// The bag under kShareCommand.
namespace LoginCommand {
inline constexpr Key<CZvStringW> kArgument{L"g_strField"};
inline constexpr Key<int> kMappingLength{L"g_nMappingLengthField"};
}  // namespace LoginCommand

// The bags that LoginIpc_FaceFrame and LoginIpc_FaceCheckResult become on the event bus.
namespace FaceEventData {
inline constexpr Key<DWORD> kFrame{L"pcFrame"};
inline constexpr Key<DWORD> kFrameLength{L"nFrameLen"};
inline constexpr Key<DWORD> kResult{L"dwRet"};
}  // namespace FaceEventData
