// Yuvo.exe, the sample host of Signdeck.dll.

#include <signdeck/class_ids.h>
#include <signdeck/ipc_reporter.h>

#include "host/core/platform.h"
#include "host/core/signdeck_library.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  const host::Platform platform;
  host::SigndeckLibrary signdeck(platform.GetCore());
  return signdeck.StartService<IIPCReporter>(CLSID_IPCReporter) ? 0 : 1;
}
