// The name by which the client's servers know this computer.
#pragma once

#include <windows.h>

#include <sharekit/api.h>

#include <array>

class SHAREKIT_API CComputerIDGenerator {
 public:
  using Id = std::array<BYTE, 16>;

  // The same for as long as Windows is not installed anew; all zero when Windows gives nothing to go by.
  static Id GenerateEx();
};
