#include <sharekit/core.h>

#include <atomic>

namespace {
std::atomic<IZvCore*> g_core = nullptr;
}

CComPtr<IZvCore> Util::Core::GetPlatformCore() { return g_core.load(); }

void Util::Core::SetPlatformCore(IZvCore* core) { g_core = core; }
