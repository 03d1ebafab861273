// The event-tracing mark from which the time of a login is measured.
#pragma once

#include <windows.h>

// Costs next to nothing unless a trace session has enabled the provider.
void TraceLoginButton(DWORD tickCount);
