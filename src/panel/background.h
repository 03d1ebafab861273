// The login window's background: a still picture and, where there is a player, a Flash movie over it.
#pragma once

#include <sharekit/string.h>
#include <wk/flash_control.h>

#include <variant>

void SetStaticBackground(IWkElement* image);

bool IsFlashVersionUsable();

// Has LoginIpc_LoadFlash reach the window once its message loop is running.
void StartLoadFlashThread(HWND window);

// The file under the skin's pictures.
LPCWSTR GetMovieOfHour(WORD hour);
// A movie that does not play is made transparent, and the still picture shows.
void SetTimeOfDayBackground(IWkFlashCtrl* flash);

// Tells the movie that a login has started or ended.
void CallFlashLogon(IWkFlashCtrl* flash, bool ended);

// A call through the player's external interface.
using FlashValue = std::variant<bool, int, unsigned long, double, CZvStringW>;
CZvStringW BuildFlashInvokeXml(std::wstring_view name, const std::vector<FlashValue>& arguments);
