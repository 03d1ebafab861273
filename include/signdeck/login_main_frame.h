// The login window, as the host and the module's own dialogs see it.
#pragma once

#include <signdeck/login_data.h>
#include <wk/login_controls.h>

enum class LoginMode : int32_t { None = 0, Single = 1, Multi = 2, QRCode = 4 };
enum class LoginViewState : int32_t { Idle = 0, Logining = 1, Closing = 2 };

// Events on the main frame's IWkEventSource.
namespace LoginFrameEvent {
inline constexpr UINT kLoginRequest = 1;    // LoginRequestData, for the client's login; it answers with OnLoginResult.
inline constexpr UINT kShowAccount = 4;     // LoginInfoData::kAccount
inline constexpr UINT kAccountChanged = 5;  // LoginInfoData::kAccount
inline constexpr UINT kLoginStarting = 6;
inline constexpr UINT kLoginNotStarted = 7;
inline constexpr UINT kMoved = 9;  // kOffsetX, kOffsetY
// A login process was refused its account and is a panel from now on.
inline constexpr UINT kLoginRefused = 0x10459;

inline constexpr Key<int> kOffsetX{L"bstrZvDataField_SigndeckOffsetX"};
inline constexpr Key<int> kOffsetY{L"bstrZvDataField_SigndeckOffsetY"};
}  // namespace LoginFrameEvent

// Raised on the main panel when what it shows changes; a message that lies over it closes.
inline constexpr UINT kPanelEventDismissMessages = 0x10458;

// In the bag of Signdeck_OpenModal. The main frame closes the mask when its login begins or ends.
inline constexpr Key<CComPtr<IWkWin>> kModalMask{L"frame"};

// What the single-account form holds.
namespace LoginInfoData {
inline constexpr Key<CZvStringW> kAccount{L"strAccount"};
inline constexpr Key<CZvStringW> kPwd{L"strPwd"};                  // Always empty: no control gives a password away.
inline constexpr Key<bool> kPwdEditRemember{L"bPwdEditRemember"};  // The field stands for a remembered password.
inline constexpr Key<bool> kRememberPwd{L"bRememberPwd"};
inline constexpr Key<bool> kAutoLogin{L"bAutoLogin"};
inline constexpr Key<WORD> kStatus{L"wStatus"};
inline constexpr Key<bool> kFirstCreate{L"bFirstCreate"};
}  // namespace LoginInfoData

struct ILoginMainFrame : IWkMainFrame {
  // Releases what `frame` holds.
  STDMETHOD(GetAssistantFrame)(IWkFrame** frame) = 0;
  STDMETHOD(GetLogoControl)(IWkFrame** frame) = 0;
  // The picture of an account that has none saved.
  STDMETHOD(SetNewAccountHeadPath)(LPCWSTR path) = 0;
  // Before OnCreate.
  STDMETHOD(SetInitialAccount)(LPCWSTR account) = 0;
  STDMETHOD(GetAccountText)(BSTR* account) = 0;
  STDMETHOD(GetCurrentUin)(DWORD* uin) = 0;
  // The number of the account that signed in last.
  STDMETHOD(GetAccountUin)(DWORD* uin) = 0;
  // The answer to LoginFrameEvent::kLoginRequest. `failInfo` is a LoginFailInfo bag, or null.
  STDMETHOD(OnLoginResult)(LoginResult code, IZvData* failInfo) = 0;
  STDMETHOD(SetLoginInfo)(IZvData* info) = 0;
  STDMETHOD(GetLoginInfo)(IZvData** info) = 0;
  STDMETHOD(GetAutoLoginSwitch)(BOOL* present) = 0;
  STDMETHOD(FocusLoginInput)() = 0;
  STDMETHOD(Reserved1)(DWORD, DWORD* zero) = 0;
  STDMETHOD(SetLogo)(LPCWSTR imagePath, LPCWSTR tip) = 0;
  // The two ways in which a login process starts its login. An empty password stands for the saved one.
  STDMETHOD(StartChildLogin)(LPCWSTR account, IZvBuffer* password, WORD status, BOOL isQRTicket) = 0;
  STDMETHOD(StartChildPasswordlessLogin)(LPCWSTR account) = 0;
  // Closes the hidden parent, and the window with it.
  STDMETHOD(CloseMiniHiddenWnd)() = 0;
  STDMETHOD(Reserved2)(DWORD) = 0;
  STDMETHOD(SetLoginState)(LoginViewState state) = 0;
  STDMETHOD(SwitchLoginMode)(LoginMode mode, BOOL animate) = 0;
  STDMETHOD(AutoLogin)() = 0;
  // Which account of the hand-over a login process signs in.
  STDMETHOD(SetChildIndex)(DWORD index) = 0;
  STDMETHOD(GetChildIndex)(DWORD* index) = 0;
  // The front of the card: the owner of every dialog.
  STDMETHOD(GetMainPanel)(IWkFrame** panel) = 0;
  STDMETHOD(ShowPasswordControl)(BOOL show) = 0;
  // Enables the login button and returns the focus to the form.
  STDMETHOD(RestoreLoginInput)() = 0;
  // The settings button and the row with the login button.
  STDMETHOD(EnableLoginEntry)(BOOL enable) = 0;
  // Leaves `control` untouched when there is none.
  STDMETHOD(GetPasswordControl)(IWkPwdCtrl** control) = 0;
  STDMETHOD(GetTypedAccountNumber)(int* number) = 0;
  STDMETHOD(LoadAccount)(LPCWSTR account) = 0;
  STDMETHOD(GetAutoLoginFlag)(BOOL* autoLogin) = 0;
  STDMETHOD(GetMode)(LoginMode* mode) = 0;
};
COM_UUID(ILoginMainFrame, "a34f6d18-9c05-4e72-b1d9-7e28c6f04242");
