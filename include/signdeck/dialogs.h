// The module's dialogs, as a host that creates them by class id sees them.
#pragma once

#include <sharekit/data_bag.h>
#include <wk/frame.h>

// What a server says about a failed or interrupted login (LoginFailInfo::kExceptionInfo). The upper, lower and
// exception texts may hold links, written as <TITLE="Reset it", URL="https://example.org/reset?uin=$UIN$">.
namespace ExceptionInfo {
inline constexpr Key<CZvStringW> kHeadText{L"headtxt"};  // Nothing is shown of a list without it.
inline constexpr Key<CZvStringW> kHeadLogo{L"headlogo"};
inline constexpr Key<CZvStringW> kTitle{L"title"};
inline constexpr Key<CZvStringW> kUpperText{L"txt1"};
inline constexpr Key<CZvStringW> kContentText{L"txt2"};
inline constexpr Key<CZvStringW> kIconText{L"icotxt"};  // "ICON,text"
inline constexpr Key<CZvStringW> kLowerText{L"txt3"};
inline constexpr Key<CZvStringW> kExceptionText{L"excptxt"};                   // Only beside a verification code.
inline constexpr Key<CZvStringW> kButtons[] = {{L"bt1"}, {L"bt2"}, {L"bt3"}};  // "title,action,parameters"
inline constexpr Key<CZvStringW> kFocusedButton{L"btfoc"};
}  // namespace ExceptionInfo

inline constexpr Key<bool> kMessageIsUpdatePrompt{L"bUpdate"};

struct ILoginExceptionFrame : IWkFrame {
  // In a message box or, with kMessageIsUpdatePrompt, through the host's IUpdatePromptHandler.
  STDMETHOD(ShowMessage)(LPCWSTR text, IZvData* options, HWND owner) = 0;
  // Returns at once, and the window lives on by itself. `uin` goes into the addresses that it opens.
  STDMETHOD(ShowExceptionInfo)(IZvData* info, IWkFrame* parent, DWORD uin) = 0;
  STDMETHOD(ShowSimpleMessage)(LPCWSTR text, IZvData* unused, IWkFrame* owner) = 0;
  STDMETHOD(Reserved1)(DWORD, DWORD, DWORD) = 0;
  STDMETHOD(Reserved2)(DWORD, DWORD, DWORD) = 0;
};
COM_UUID(ILoginExceptionFrame, "6d2b8f31-7a4e-4c09-b5d3-19e8c0a7f402");

enum class MessageFrameMode : int { Message = 0, Tip = 1 };
enum class TipIcon : int { None = 0, Plain = 1, Success = 2 };

// One message over a frame: a text with links and a close button, or a plain tip that fades away.
struct ISimpleExceptionFrame : IWkFrame {
  // Replaces the message that the owner showed before.
  STDMETHOD(Show)(LPCWSTR text, IWkFrame* owner, MessageFrameMode mode) = 0;
  STDMETHOD(SetBackground)(PixColor color) = 0;
  // These two come before Show. A delay of 0 keeps the frame up.
  STDMETHOD(SetTipColor)(PixColor color) = 0;
  STDMETHOD(SetAutoCloseDelay)(DWORD milliseconds) = 0;
  STDMETHOD(SetIconMode)(TipIcon icon) = 0;
  // With the button, a click anywhere on the frame closes it too.
  STDMETHOD(ShowCloseButton)(BOOL show) = 0;
  // Running dots after a tip's text.
  STDMETHOD(EnableDots)(BOOL on) = 0;
};
COM_UUID(ISimpleExceptionFrame, "6d2b8f31-7a4e-4c09-b5d3-19e8c0a7f403");

// The host's picture at the foot of the window while a login runs.
struct IOperateLogoFrame : IWkFrame {
  STDMETHOD(HasContent)(BOOL* hasContent) = 0;
};
COM_UUID(IOperateLogoFrame, "6d2b8f31-7a4e-4c09-b5d3-19e8c0a7f404");

enum class PromptResult : int { Ok = 1, Cancel = 2 };
enum class TipButtons : int { Ok = 0, OkCancel = 1 };
enum class DeleteChoice : int { None = 0, Account = 1, AccountAndMessages = 2 };

// Each question returns when the box has closed.
struct IModalMessageBox : IWkFrame {
  STDMETHOD(PromptTip)(LPCWSTR text, IWkFrame* owner, PromptResult* result, TipButtons buttons) = 0;
  // Names the account in its question, unless it is empty.
  STDMETHOD(PromptDeleteAccount)(IWkFrame* owner, LPCWSTR account, PromptResult* result, DeleteChoice* choice) = 0;
  STDMETHOD(PromptUpdate)(IWkFrame* owner, LPCWSTR text, PromptResult* result) = 0;
};
COM_UUID(IModalMessageBox, "6d2b8f31-7a4e-4c09-b5d3-19e8c0a7f405");

// The page on which a frozen account is unfrozen. The page may call "CloseWindow".
struct IDefreezeUINWnd : IWkFrame {
  // Returns once the page is loading, and the window lives on by itself.
  STDMETHOD(Show)(LPCWSTR url, IWkFrame* owner) = 0;
  STDMETHOD(ForwardToWebControl)(LPCWSTR method, VARIANT* arguments, UINT count, VARIANT* result) = 0;
};
COM_UUID(IDefreezeUINWnd, "6d2b8f31-7a4e-4c09-b5d3-19e8c0a7f406");

enum class ValidateCodeReason : DWORD { Answered = 0, Dismissed = 1 };

// Asks for the characters in a picture.
struct ILoginValidateCodeFrame2 : IDispatch {
  // The texts come from the prompt's LoginFailInfo::kExceptionInfo. Fails while the frame is already shown.
  STDMETHOD(Show)(DWORD context, IWkFrame* owner, IZvData* prompt, BOOL modal) = 0;
  // Null when the user asked for another picture.
  STDMETHOD(GetCode)(BSTR* code) = 0;
  STDMETHOD(SetCode)(LPCWSTR code) = 0;
  STDMETHOD_(ValidateCodeReason, GetReason)() = 0;
  // Before Show. The frame empties the buffer when it is done with it.
  STDMETHOD(SetPicture)(IZvBuffer* picture) = 0;
  STDMETHOD(Close)() = 0;
  // Whether the user cancelled.
  STDMETHOD(GetClosedFlag)(BOOL* closed) = 0;
  STDMETHOD(SetClosedFlag)(BOOL closed) = 0;
};
COM_UUID(ILoginValidateCodeFrame2, "6d2b8f31-7a4e-4c09-b5d3-19e8c0a7f407");
