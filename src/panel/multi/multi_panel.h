// The panel for signing in with up to three accounts at once, each shown as a tile.
#pragma once

#include "framework/frame_wrapper.h"
#include "framework/tile_hover.h"
#include "panel/multi/add_account_frame.h"

struct IMultiSigndeck : IWkFrame {
  // E_FAIL for an empty list.
  STDMETHOD(GetAccounts)(MultiLoginAccountList* list) = 0;
  STDMETHOD(Reserved)() = 0;
  // Each swaps an account with the first, and leaves the saved list as it is.
  STDMETHOD(MoveAccountToFront)(DWORD index) = 0;
  STDMETHOD(MoveAccountToFrontByName)(LPCWSTR account) = 0;
};
COM_UUID(IMultiSigndeck, "c7e1a940-52d8-4b17-8e63-0f9a2d4c5110");

class CMultiSigndeck : public FrameWrapper<IMultiSigndeck> {
 public:
  STDMETHODIMP OnCreate(IWkElement* parent, IZvData*) override;
  STDMETHODIMP OnDestroy() override;
  STDMETHODIMP OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override;

  STDMETHODIMP GetAccounts(MultiLoginAccountList* list) override;
  STDMETHODIMP Reserved() override { return S_OK; }
  STDMETHODIMP MoveAccountToFront(DWORD index) override;
  STDMETHODIMP MoveAccountToFrontByName(LPCWSTR account) override;

 private:
  enum class Timer { FocusForm = 101 };

  struct Tile {
    CComPtr<IWkWin> frame, image, background, border, remove;
    CComPtr<IWkTextLabel> nickName;
    CComPtr<IWkOptionCtrl> status;
    CComPtr<IWkCheckable> enable;
    ScopedTimer hoverTimer;  // Shows or hides the delete button, a moment after the pointer has come or gone.
  };

  bool BindControls();
  void BindTile(size_t index);
  void LoadAccountList();
  void TellForgottenAccounts(const std::vector<CZvStringW>& accounts);
  void RemoveAccount(size_t index);
  void RefreshTiles(bool fadeIn = false);
  void SetFormOpen(bool open);

  void OnAddAccountClick(IWkWin* button);
  void OnEditAccount(size_t index);
  bool OnTileKey(size_t index, const tagBaseArg& message);
  void OnTileHover(size_t index, bool entered);
  void OnTimer(Timer) { m_addFrame.FocusAccountBox(); }

  std::vector<LoginAccount> m_accounts;
  CAddAccountFrame m_addFrame{
      m_accounts,
      {.listChanged = {this, &CMultiSigndeck::RefreshTiles}, .openChanged = {this, &CMultiSigndeck::SetFormOpen}}};

  std::array<Tile, kMaxLoginAccounts> m_tiles;
  TileHover m_hover;
  CComPtr<IWkWin> m_pAccountsArea;
  CComPtr<IWkWin> m_pBigAddBtnFrame;
  CComPtr<IWkWin> m_pBigAddButton;
  CComPtr<IWkWin> m_pAddButton;
  CComPtr<IWkWin> m_formOpener;  // The tile or button that opened the form gets the focus back when it closes.
  FrameEventBinder<CMultiSigndeck> m_binder{this};
  FrameMessageBinder<CMultiSigndeck> m_messages{this};
  Timers<Timer> m_timers{this, &CMultiSigndeck::OnTimer};
};
