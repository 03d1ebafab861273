// The holder of the host's Flash player.
#pragma once

#include <sharekit/file.h>
#include <wk/flash_control.h>

#include "core/control.h"

namespace wk {

// m_player is filled in OnOpened and emptied in OnClosing, so outside that span, or whenever it is
// null, LoadMovie and GetPlayer answer E_FAIL and leave the caller's pointer unwritten.
class Flash : public Control<IWkFlashCtrl> {
 public:
  STDMETHODIMP LoadMovie(LPCWSTR path) override {
    return m_player ? m_player->LoadMovie(FS::ConvertToPureFile(AsView(path)).c_str()) : E_FAIL;
  }
  STDMETHODIMP GetPlayer(IUnknown** player) override { return m_player ? m_player.CopyTo(player) : E_FAIL; }

 protected:
  void OnOpened() override { m_player = Util::Wk::Create<IShockwaveFlash>(); }
  void OnClosing() override { m_player.Reset(); }

 private:
  CComPtr<IShockwaveFlash> m_player;
};

}  // namespace wk
