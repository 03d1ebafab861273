#include <fwutil/app_framework.h>

#include <com/object.h>
#include <commctrl.h>
#include <sharekit/file.h>
#include <sharekit/handle.h>
#include <sharekit/system.h>
#include <sharekit/timer.h>

namespace {

constexpr auto kPreloadDelay = 2s;

// Counts the calls that changed the setting, so that only the latest one's preload runs.
unsigned g_preloadRequest = 0;

class Preload : public CComObjectRoot<>, public IZvTimerCallback {
 public:
  using Interfaces = InterfaceMap<IZvTimerCallback>;

  STDMETHODIMP OnTimer(UINT request) override {
    if (request != g_preloadRequest) return S_FALSE;
    Util::Misc::InitAppFrameworkOnce();
    Util::FS::LoadRDOCache(Util::Sys::GetGlobalSysDir());
    return S_OK;
  }
};

int CALLBACK StopAtFirstFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM) noexcept { return 0; }

}  // namespace

void Util::Misc::InitAppFrameworkOnce() {
  static constexpr INITCOMMONCONTROLSEX kControls{sizeof kControls, ICC_STANDARD_CLASSES};
  [[maybe_unused]] static const bool done = InitCommonControlsEx(&kControls);
}

void Util::Misc::SetEnablePreload(bool enable) {
  ++g_preloadRequest;
  if (enable) ZvTimer::SetTimeout(kPreloadDelay, CreateComObject<Preload>(), g_preloadRequest);
}

bool Util::Misc::IsEnableYaHei() {
  const UniqueMemoryDC context(CreateCompatibleDC(nullptr));
  LOGFONTW font{.lfCharSet = DEFAULT_CHARSET, .lfFaceName = L"Microsoft YaHei"};
  return context && EnumFontFamiliesExW(context.Get(), &font, StopAtFirstFont, 0, 0) == 0;
}

void Util::FS::LoadRDOCache(std::wstring_view folder) {
  for (const CZvStringW& file : ::FS::ListFiles(folder)) ::FS::ReadAll(file);
}
