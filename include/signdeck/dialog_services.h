// What the host contributes to the dialogs of a login: three services and two kinds of extension.
#pragma once

#include <sharekit/data_bag.h>

struct IWkFrame;

// Asks the questions that guard an account beside its password. The windows are the host's. An answer goes back to
// the login as a LoginIpc_PwdGuard message to the owner's window.
struct IPwdGuardService : IUnknown {
  STDMETHOD(ShowEmkPicture)(IZvBuffer* picture) = 0;
  STDMETHOD(ChangeGuardType)(IZvData* change) = 0;
  STDMETHOD(EndPwdGuard)() = 0;
  STDMETHOD(AskPwdGuard)(IZvData* scene, IZvData* question, IZvData* reply, BYTE* oneTime, IWkFrame* owner) = 0;
  STDMETHOD(ShowVerifyFailed)(IZvData* scene, IZvData* failure, BOOL* retry, IWkFrame* owner) = 0;
  // For LoginResult::PwdGuard. A failure code leaves it to the panel to tell the user.
  STDMETHOD(HandleLoginFailure)(IZvData* failInfo, HWND owner) = 0;
};
COM_UUID(IPwdGuardService, "6d2b8f31-7a4e-4c09-b5d3-19e8c0a7f410");

struct IUpdateService : IUnknown {
  STDMETHOD(OnPromptAccepted)() = 0;
};
COM_UUID(IUpdateService, "6d2b8f31-7a4e-4c09-b5d3-19e8c0a7f411");

// The places of the client that show what the operator wants seen.
struct IOperatingAreaService : IUnknown {
  STDMETHOD(GetItem)(LPCWSTR area, IZvData** item) = 0;
};
COM_UUID(IOperatingAreaService, "6d2b8f31-7a4e-4c09-b5d3-19e8c0a7f412");

inline constexpr wchar_t kLoginingPanelArea[] = L"YuvoLoginingPanelBottom";

namespace OperatingAreaItem {
inline constexpr Key<CZvStringW> kIsPicture{L"IsPic"};  // A number.
inline constexpr Key<CZvStringW> kFilePath{L"FilePath"};
inline constexpr Key<CZvStringW> kLink{L"GifLogoLinkUrl"};
}  // namespace OperatingAreaItem

// Of the two extensions, only the first that was subscribed is used.
struct IUpdatePromptHandler : IUnknown {
  STDMETHOD(ShowUpdatePrompt)(LPCWSTR text, IZvData* options, HWND owner) = 0;
};
COM_UUID(IUpdatePromptHandler, "6d2b8f31-7a4e-4c09-b5d3-19e8c0a7f413");

// One more button in the notice of a failed login.
struct IExceptionExtraButton : IUnknown {
  STDMETHOD(GetButton)(BOOL* show, BSTR* text) = 0;
  STDMETHOD(OnClick)() = 0;
};
COM_UUID(IExceptionExtraButton, "6d2b8f31-7a4e-4c09-b5d3-19e8c0a7f414");
