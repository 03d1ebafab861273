// The host's side of QR-code login. It runs in the login process, makes the code, and reports what the phone does.
#pragma once

#include <sharekit/data_bag.h>

enum class QRLoginEventId : int {
  StartFailed = -1,  // Never from the service: the module's own word for a service that did not start.
  Failed = 1,
  NewCode = 10,
  Succeeded = 0x14,
  ScanState = 0x15,
  GuidePicture = 0x20,
  TitleLogo = 0x21,
};

enum class QRScanState : DWORD { Waiting = 0, Scanned = 1 };

inline constexpr DWORD kQRErrorExpired = 0x20;

namespace SSOQREventData {
inline constexpr Key<CZvBuffer> kPicture{L"SSO_QR_bufQRPic"};
inline constexpr Key<CZvStringW> kUserInputText{L"SSO_QR_strUserInputText"};
inline constexpr Key<CZvStringW> kUserConfirmText{L"SSO_QR_strUserConfirmText"};
inline constexpr Key<CZvStringW> kTimeoutText{L"SSO_QR_strQRTimeoutText"};
inline constexpr Key<CZvStringW> kTitleText{L"SSO_QR_strTitleText"};
inline constexpr Key<CZvBuffer> kTitleLogo{L"SSO_QR_bufTitleLogoContent"};
inline constexpr Key<CZvBuffer> kGuidePicture{L"SSO_QR_bufUserGuidePicContent"};
inline constexpr Key<CZvStringW> kGuideUrl{L"SSO_QR_strUserGuideJumpUrl"};
inline constexpr Key<DWORD> kErrorCode{L"SSO_QR_Fail_dwErrorCode"};
inline constexpr Key<CZvStringW> kFailMessage{L"SSO_QR_Fail_strMessage"};
inline constexpr Key<QRScanState> kScanState{L"SSO_QR_dwValidateState"};
inline constexpr Key<CZvStringW> kScanText{L"SSO_QR_strValidateText"};
inline constexpr Key<DWORD> kUin{L"SSO_QR_dwUin"};
inline constexpr Key<CZvStringW> kAccount{L"SSO_QR_strAccount"};
inline constexpr Key<WORD> kOnlineStatus{L"SSO_QR_wOnlineStatus"};
// What the login presents in place of a password. It comes no later than the success, and stays in the login process.
inline constexpr Key<CZvBuffer> kTicket{L"SSO_QR_bufQRTicket"};
}  // namespace SSOQREventData

struct ISSOQRCallback : IUnknown {
  // On the UI thread.
  STDMETHOD(OnEvent)(QRLoginEventId id, IZvData* data) = 0;
};
COM_UUID(ISSOQRCallback, "a34f6d18-9c05-4e72-b1d9-7e28c6f042c0");

struct ISSOQRService : IUnknown {
  // Asks for a code, which replaces any earlier one.
  STDMETHOD(Start)(ISSOQRCallback* callback) = 0;
  STDMETHOD(Cancel)() = 0;
};
COM_UUID(ISSOQRService, "a34f6d18-9c05-4e72-b1d9-7e28c6f042c1");
