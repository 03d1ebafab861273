// What becomes of a call into a DLL that a binary loads at the first call, when the DLL or the function is missing: the
// log names both, and the call returns at once with the failure that the function itself reports, instead of raising
// an exception in the middle of whatever needed it.
#pragma once

#include <sharekit/api.h>

#include <windows.h>

#include <cstdint>

#include <delayimp.h>

// How the functions of a DLL report a failure.
enum class DelayedFailure : uint8_t {
  Zero,    // FALSE, a null handle or pointer; the last error says why.
  Status,  // A Win32 error code, where zero is success.
};

// The failure hook of every binary of ours that loads DLLs at the first call.
SHAREKIT_API FARPROC WINAPI OnDelayLoadFailure(unsigned notification, PDelayLoadInfo info);
