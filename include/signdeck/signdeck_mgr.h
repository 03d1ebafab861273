// The panel manager, through which the host drives the login window. Every process that takes part in a login creates
// one and registers it as a service under ISigndeckMgr. All calls belong to the host's window thread.
#pragma once

#include <com/guid.h>

struct IWkFrame;

// The host's notices to the manager.
struct ISigndeckHostSink : IUnknown {
  // Closes the login window after the current message. A later show makes a new one.
  STDMETHOD(RequestClose)() = 0;
  STDMETHOD(GetMainFrameEx)(IWkFrame** frame, BOOL* found) = 0;
  STDMETHOD(GetMainFrameWindow)(HWND* window) = 0;
  // Turns the window to its signing-in view; E_FAIL in a login process.
  STDMETHOD(EnterLogining)() = 0;
  STDMETHOD(ShowDefaultPanel)() = 0;
  STDMETHOD(IsMultiLoginAllowed)(BOOL* allowed) = 0;
  STDMETHOD(Reserved1)(DWORD, DWORD) = 0;
  STDMETHOD(Reserved2)(DWORD) = 0;
  STDMETHOD(Reserved3)(DWORD) = 0;
  // E_FAIL without a window.
  STDMETHOD(GetCurrentUin)(DWORD* uin) = 0;
};
COM_UUID(ISigndeckHostSink, "a34f6d18-9c05-4e72-b1d9-7e28c6f04241");

struct ISigndeckMgr : IUnknown {
  // Shows the single-account panel. A new window starts with `account`, or with the last one for null.
  STDMETHOD(ShowSigndeck)(DWORD reserved, LPCWSTR account) = 0;
  STDMETHOD(GetHostSink)(ISigndeckHostSink** sink) = 0;
  // E_FAIL without a window.
  STDMETHOD(GetMainFrameEx)(IWkFrame** frame, BOOL* found) = 0;
  // A window that exists already keeps its mode.
  STDMETHOD(ShowSigndeckMulti)() = 0;
  STDMETHOD(IsMultiLoginAllowed)(BOOL* allowed) = 0;
  STDMETHOD(SetIfMultiLogin)(BOOL multi) = 0;
  // The entry of a login process, with the three fields of its "/MLogin:" argument. A spare waits for its login; any
  // other starts at once, and raises LoginFrameEvent::kLoginRequest once the message loop runs.
  STDMETHOD(LoginWithMultiLoginDataAndHideUI)(LPCWSTR mappingName, int mappingLength, DWORD index) = 0;
  // Signs an account in, in this process and without a password. A refusal is shown to the user and answers S_OK.
  STDMETHOD(InitSigndeck)(LPCWSTR account) = 0;
  // Leaves `frame` untouched without a window. The frame also answers ILoginMainFrame.
  STDMETHOD(GetMainFrame)(IWkFrame** frame) = 0;
  STDMETHOD(ShowMessage)(LPCWSTR text) = 0;
  // Where the client's own window belongs. Every call claims a place in the cascade of the desktop's clients.
  STDMETHOD(QueryMainFrameRect)(RECT* rect) = 0;
  STDMETHOD(ShowWindowAnimated)(IWkFrame* frame) = 0;
  // S_OK for an account that has a face enrolled, else E_FAIL.
  STDMETHOD(IsFaceLoginAccount)(LPCWSTR account) = 0;
  // Despite its name this shows nothing: it has the face server forget the account.
  STDMETHOD(ShowFaceLogin)(LPCWSTR account) = 0;
  // The spare takes over the login that the panel process has published.
  STDMETHOD(LoginWithSelfHash)() = 0;
  // The id of the client process that was started last; 0 before any.
  STDMETHOD(GetProcessFlag)(DWORD* processId) = 0;
};
COM_UUID(ISigndeckMgr, "a34f6d18-9c05-4e72-b1d9-7e28c6f04240");
