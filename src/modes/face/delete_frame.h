// The enrolled accounts as a row of tiles, each with a delete button. It only drops the tile and tells its owner, which
// does the deleting.
#pragma once

#include <array>

#include "framework/event_binder.h"
#include "framework/frame_wrapper.h"
#include "framework/tile_hover.h"
#include "modes/face/account_store.h"

namespace DeleteFrameEvents {
inline constexpr UINT AccountDeleted = 0x107C2;  // filed_Account
}
inline constexpr Key<CZvStringW> filed_Account{L"filed_Account"};

struct IMultiDeleteFrame : IWkFrame {
  // E_FAIL, with the tiles left as they are, when no account is enrolled.
  STDMETHOD(RefreshAccounts)() = 0;
  STDMETHOD(Reserved)() = 0;
};
COM_UUID(IMultiDeleteFrame, "9d47e2a6-31b8-4c5f-a07e-5b62c8f1d311");

class MultiDeleteFrame : public FrameWrapper<IMultiDeleteFrame> {
 public:
  STDMETHODIMP OnCreate(IWkElement* parent, IZvData*) override;
  STDMETHODIMP OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override;

  STDMETHODIMP RefreshAccounts() override;
  STDMETHODIMP Reserved() override { return S_OK; }

 private:
  struct Row {
    CComPtr<IWkWin> frame, image;
    CComPtr<IWkTextLabel> nickName;
    CComPtr<IWkWin> remove;
  };

  void FindRowControls();
  void ShowAccounts() const;
  void DeleteRow(size_t index);

  std::array<Row, kMaxFaceLoginAccounts> m_rows;
  std::vector<CZvStringW> m_accounts;
  TileHover m_hover;
  FrameEventBinder<MultiDeleteFrame> m_events{this};
};

inline CComPtr<IMultiDeleteFrame> CreateMultiDeleteFrame() { return CreateComObject<MultiDeleteFrame>(); }
