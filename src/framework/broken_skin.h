// What happens when the skin lacks something that the login cannot do without.
#pragma once

// Tells the user, in Windows' own message box.
void ShowBrokenSkinBox();

// Asks the host to end; ends the message loop itself when the host has no service for that.
void EndClientApplication();

inline void QuitOnBrokenSkin() {
  ShowBrokenSkinBox();
  EndClientApplication();
}
