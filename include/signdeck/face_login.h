// The face-login panel, which a host lays over the login window, and the dialogs that the panel asks the host for.
#pragma once

#include <signdeck/dialogs.h>

// Events on the panel's IWkEventSource.
namespace FacePanelEvents {
inline constexpr UINT kLeft = 0x1012C;        // The user wants the password view back. kRefreshAllAccount
inline constexpr UINT kRecognised = 0x1012E;  // kAccount, kLoginState; kRefreshAllAccount after an enrolment
// Raised on the multi-account panel, for a saved account that was deleted there. kAccount
inline constexpr UINT kAccountDeleted = 0x1012F;

inline constexpr Key<CZvStringW> kAccount{L"FaceLoginAccout"};
inline constexpr Key<int> kLoginState{L"FaceLoginState"};  // The online status just chosen; negative for none.
inline constexpr Key<bool> kRefreshAllAccount{L"bRefreshAllAccount"};
}  // namespace FacePanelEvents

// OnCreate makes the window, under the main panel; EnterPanel then shows the first view.
struct IFaceSigndeck : IWkFrame {
  STDMETHOD(StartVideo)() = 0;
  STDMETHOD(StopVideo)() = 0;
  STDMETHOD(Reserved)(DWORD) = 0;
  // The account that an enrolment proposes.
  STDMETHOD(SetAccount)(LPCWSTR account) = 0;
  STDMETHOD(EnterPanel)(BOOL show) = 0;
  // E_FAIL when there is no camera.
  STDMETHOD(CheckVideoDevice)() = 0;
  // Removes the enrolment here and on the face server; E_FAIL when there is none. Needs no window.
  STDMETHOD(UnbindAccount)(LPCWSTR account) = 0;
};
COM_UUID(IFaceSigndeck, "9d47e2a6-31b8-4c5f-a07e-5b62c8f1d301");

struct IAgreementDialog : IUnknown {
  // Modal. Succeeds when the user accepts. The offset is a wish for the dialog's place, from the owner's corner.
  STDMETHOD(Run)(LPCWSTR title, LPCWSTR content, POINT offset, HWND owner) = 0;
};
COM_UUID(IAgreementDialog, "9d47e2a6-31b8-4c5f-a07e-5b62c8f1d302");

struct IAccountDeleteDialog : IUnknown {
  // Modal.
  STDMETHOD(Ask)(IWkFrame* owner, BOOL offerMessages, LPCWSTR account, DeleteChoice* choice) = 0;
};
COM_UUID(IAccountDeleteDialog, "9d47e2a6-31b8-4c5f-a07e-5b62c8f1d303");
