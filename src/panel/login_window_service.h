// The host's say in whether the login window is on the screen.
#pragma once

#include <sharekit/core.h>
#include <signdeck/host_services.h>

#include "framework/controls.h"

inline void ShowLoginWindow(bool show) {
  CComPtr<ILoginWindow> window;
  CallIfPresent(QueryPlatformService<ILoginWindowService>(), &ILoginWindowService::GetLoginWindow, &window);
  CallIfPresent(window, &ILoginWindow::ShowLoginWindow, show);
}
