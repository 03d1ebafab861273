#include "panel/main_frame/login_trace.h"

#include <com/guid.h>
#include <evntprov.h>
#include <sharekit/handle.h>
#include <sharekit/system.h>

#include <cwchar>

namespace {

constexpr GUID kProvider = com::Guid("c7e1a940-52d8-4b17-8e63-0f9a2d4c5180");
constexpr EVENT_DESCRIPTOR kLoginButtonEvent{
    .Id = 101, .Version = 0, .Channel = 9, .Level = 4, .Opcode = 1, .Task = 2, .Keyword = 0x8000000000000000};

}  // namespace

void TraceLoginButton(DWORD tickCount) {
  if (!Util::Sys::IsVista()) return;

  REGHANDLE provider = 0;
  if (const ULONG status = EventRegister(&kProvider, nullptr, nullptr, &provider); status != ERROR_SUCCESS) {
    wprintf(L"ERROR: EventRegisterOvantic_Yuvo() Failed with Status code = %d\n", static_cast<int>(status));
    return;
  }
  const ScopeExit unregister([provider] { EventUnregister(provider); });
  if (!EventEnabled(provider, &kLoginButtonEvent)) return;

  EVENT_DATA_DESCRIPTOR payload;
  EventDataDescCreate(&payload, &tickCount, sizeof tickCount);
  EventWrite(provider, &kLoginButtonEvent, 1, &payload);
}
