// The host's configuration: named sections, each a bag whose child bags are its nodes.
#pragma once

#include <sharekit/data.h>

struct IZvConfigService : IUnknown {
  // The live section, made when it is missing. What is changed in it stays in this process until it is saved.
  STDMETHOD(OpenSection)(LPCWSTR name, IZvData** section) = 0;
  STDMETHOD(SaveSection)(LPCWSTR name) = 0;
  STDMETHOD(SaveAll)() = 0;
};
COM_UUID(IZvConfigService, "a34f6d18-9c05-4e72-b1d9-7e28c6f04220");
