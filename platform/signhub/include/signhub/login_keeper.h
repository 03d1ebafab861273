// A service of the host, to which Signhub.dll hands a password that it has found right and was asked to remember.
#pragma once

#include <sharekit/buffer.h>

struct ISSOLoginKeeper : IUnknown {
  STDMETHOD(RememberLogin)(LPCWSTR account, IZvBuffer* digest) = 0;
};
COM_UUID(ISSOLoginKeeper, "71b9c4e0-0d52-4e8a-a6f3-3c58e9b27d03");
