// Getting the login window out of the way.
#pragma once

#include <wk/frame.h>

// Lets the window's outline fly to the host's tray icon. False when the host has no tray.
bool AnimateToTray(HWND window);

// What a minimise button does. A window that has an owner has no button on the task bar, so it hides in the tray.
void MinimizeWindow(IWkFrame* frame);
