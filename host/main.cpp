// Yuvo.exe, the sample host of Signdeck.dll.

#include <sharekit/handle.h>

#include <cstdlib>

#include "host/client/client.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  if (FAILED(OleInitialize(nullptr))) return EXIT_FAILURE;
  const ScopeExit uninitialize([] { OleUninitialize(); });

  const std::vector<CZvStringW> arguments(__wargv, __wargv + __argc);
  return host::Client().Run(arguments);
}
