#include "framework/tray.h"

#include <sharekit/core.h>
#include <sharekit/system.h>
#include <signdeck/host_services.h>

#include "framework/controls.h"

bool AnimateToTray(HWND window) {
  CComPtr<ITrayObject> tray;
  CallIfPresent(QueryPlatformService<ITrayService>(), &ITrayService::GetTrayObject, &tray);
  if (!tray) return false;

  CComPtr<ITrayIcon> icon;
  tray->GetIcon(&icon);
  if (RECT from{}; icon && IsWindowVisible(window) && GetWindowRect(window, &from)) {
    const RECT to = ReadValue(icon, &ITrayIcon::GetRect);
    DrawAnimatedRects(window, IDANI_CAPTION, &from, &to);
    Util::Sys::MinimzeMemory();
  }
  return true;
}

void MinimizeWindow(IWkFrame* frame) {
  const HWND window = GetWindowHandle(frame);
  if (!window) return;
  const bool owned = GetParent(window) != nullptr;
  if (owned) AnimateToTray(window);
  frame->ShowWindow(owned ? SW_HIDE : SW_MINIMIZE);
}
