// Built into every binary that loads DLLs at the first call, since each has its own copy of the code that does it.

#include <sharekit/delay_load.h>

namespace {

FARPROC WINAPI OnFailure(unsigned notification, PDelayLoadInfo info) { return OnDelayLoadFailure(notification, info); }

}  // namespace

extern "C" {
PfnDliHook __pfnDliFailureHook2 = OnFailure;
}
