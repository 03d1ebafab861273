// The control that holds a Flash player. The layer has no player of its own: it asks the host's object creator for the
// class of IShockwaveFlash, and stays empty without one.
#pragma once

#include <wk/frame.h>
#include <wk/wk.h>

struct IShockwaveFlash : IUnknown {
  STDMETHOD(LoadMovie)(LPCWSTR file) = 0;
  // The major version in the high word, the minor one in the low word.
  STDMETHOD(FlashVersion)(long* version) = 0;
  // Negative when no movie plays.
  STDMETHOD(FrameNum)(long* frame) = 0;
  STDMETHOD(CallFunction)(LPCWSTR request, BSTR* response) = 0;
};
COM_UUID(IShockwaveFlash, "112fc17d-52ef-4144-98f4-2271912cd6e6");

// Both answer E_FAIL without a player.
struct IWkFlashCtrl : IWkFrame {
  STDMETHOD(LoadMovie)(LPCWSTR path) = 0;
  STDMETHOD(GetPlayer)(IUnknown** player) = 0;
};
COM_UUID(IWkFlashCtrl, "b8a645db-f58c-4313-ac4d-9e1b5ac2fef5");

namespace Util::Flash {

struct Version {
  int major;
  int minor;
};

// Zero without a player.
inline Version GetFlashVersion() {
  long version = 0;
  if (const auto player = Util::Wk::Create<IShockwaveFlash>()) player->FlashVersion(&version);
  return {HIWORD(version), LOWORD(version)};
}

}  // namespace Util::Flash
