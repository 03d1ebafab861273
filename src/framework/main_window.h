// The process's login window, for the frames that stand in it.
#pragma once

#include <signdeck/login_main_frame.h>

// Set and cleared by the main frame itself. Holds no reference.
inline ILoginMainFrame* g_pMainFrame = nullptr;

// The front of the card; empty without a main frame.
CComPtr<IWkFrame> GetMainPanel();

// The password control that is in use, which has to be hidden whenever something covers it. No reference is held;
// the value is dropped when the control closes.
void SetGlobalValue(IWkWin* control);
IWkWin* GetGlobalValue();

// A card that lies over the banner, in place of the form, makes the banner transparent and says so on it, since the
// banner's time on the screen counts only while nothing covers it.
inline constexpr UINT kBannerCoverChanged = 0x1045A;  // kBannerCovered
inline constexpr Key<bool> kBannerCovered{L"bCovered"};
void CoverBanner(IWkWin* banner, bool covered);

void EnableLoginButton(bool enable = true);

// For a dialog that stays up after the call that showed it: has the main frame put its own controls out of the way.
void TakeOverFromLoginControls(IWkElement* dialog);
