#include "panel/multi/multi_panel.h"

#include "dialogs/simple_exception_frame.h"
#include "framework/broken_skin.h"
#include "framework/head_image.h"
#include "framework/main_window.h"
#include "panel/account_names.h"
#include "services/accounts.h"
#include "services/bus_events.h"
#include "services/resources.h"

namespace {

constexpr wchar_t kLayout[] = L"platformxtml:Signdeck2\\MultiSigndeck.xml|MultiSigndeck2";
constexpr ZvClock::duration kMoment = 100ms;
constexpr UINT kTileFadeSteps = 20;

// The name takes what its text needs, up to what the tile can hold; a longer one ends in dots.
void FitTileName(IWkTextLabel* name) {
  constexpr int kLongestName = 84;
  SIZE text{};
  const CComQIPtr<IWkLinkLabel> label(name);
  if (!label || FAILED(label->MeasureText(kLongestName, &text))) return;
  name->SetSize(text.cx, ReadValue(name, &IWkWin::GetSize).cy);
}

}  // namespace

STDMETHODIMP CMultiSigndeck::OnCreate(IWkElement* parent, IZvData*) {
  CreateFromXml(kLayout, parent);
  if (BindControls()) {
    LoadAccountList();
  } else {
    QuitOnBrokenSkin();
  }
  return S_OK;
}

bool CMultiSigndeck::BindControls() {
  m_pBigAddButton = FindChildControl<IWkButton>(this, L"AddAccountBigButton");
  m_pBigAddBtnFrame = FindChildControl(this, L"BigAddBtn_Frame");
  m_pAddButton = FindChildControl<IWkButton>(this, L"AddAccountBtn");
  m_pAccountsArea = FindChildControl(this, L"Accounts_Area");
  if (!m_addFrame.BindControls(this) || !m_pBigAddButton || !m_pBigAddBtnFrame || !m_pAddButton) return false;

  for (IWkWin* button : {m_pBigAddButton.Get(), m_pAddButton.Get()}) {
    m_binder.Bind(button, WkEvent::kClick, [this, button] { OnAddAccountClick(button); });
  }
  for (size_t index = 0; index < m_tiles.size(); ++index) BindTile(index);
  return true;
}

void CMultiSigndeck::BindTile(size_t index) {
  const auto find = [&]<class Control>(CComPtr<Control>& control, LPCWSTR namePattern) {
    control = FindChildControl<Control>(this, Format(namePattern, index + 1).c_str());
  };
  Tile& tile = m_tiles[index];
  find(tile.frame, L"Account_%u");
  find(tile.image, L"Account_%u_Image");
  find(tile.background, L"Account_%u_ImageBkg");
  find(tile.border, L"Account_%u_ImageHighlightBorder");
  find(tile.nickName, L"NickName%u");
  find(tile.status, L"OptionCtrl%u");
  find(tile.enable, L"EnableAccount%u_Cbtn");
  find(tile.remove, L"Account%u_Del");
  m_hover.Add({.background = tile.background,
               .border = tile.border,
               .parts = {tile.frame, tile.image, tile.background, tile.nickName, tile.enable, tile.remove},
               .fringe = {tile.status}});

  m_binder.Bind(tile.remove, WkEvent::kClick, [this, index] { RemoveAccount(index); });
  m_binder.Bind(tile.enable, WkEvent::kCheckChanged, [this, index] {
    if (index < m_accounts.size()) m_accounts[index].enabled = IsChecked(m_tiles[index].enable);
  });
  m_binder.Bind(tile.status, WkEvent::kOptionStatus, [this, index](const DataBag& event) {
    if (event && index < m_accounts.size()) m_accounts[index].status = event.Get(WkKey::kStatus);
  });

  m_messages.AttachSink(tile.image);
  m_messages.Register(tile.image, WkMessage::Click, [this, index] { OnEditAccount(index); });
  m_messages.Register(tile.image, WkMessage::KeyDown,
                      [this, index](const tagBaseArg& key) { return OnTileKey(index, key); });
  m_messages.Register(tile.image, WkMessage::Paint, [this, index](const tagBaseArg& paint) {
    if (index < m_accounts.size()) DrawHeadImage(m_tiles[index].image, m_accounts[index].headImage, paint.canvas);
    return index < m_accounts.size();
  });
}

STDMETHODIMP CMultiSigndeck::OnDestroy() {
  m_timers.EraseAll();
  for (Tile& tile : m_tiles) tile.hoverTimer.Stop();
  m_binder.UnbindAll();
  m_messages.UnbindAll();
  m_addFrame.Unbind();
  m_formOpener.Reset();
  m_accounts.clear();
  return FrameWrapper::OnDestroy();
}

STDMETHODIMP CMultiSigndeck::OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) {
  const bool entered = message->id == WkMessage::MouseEnter;
  if (entered || message->id == WkMessage::MouseLeave) {
    const auto index = entered ? m_hover.OnMouseEnter(sender) : m_hover.OnMouseLeave(sender);
    if (index) OnTileHover(*index, entered);
  }
  return FrameWrapper::OnFrameMessage(sender, message, handled, result);
}

STDMETHODIMP CMultiSigndeck::GetAccounts(MultiLoginAccountList* list) {
  if (!list || m_accounts.empty()) return E_FAIL;
  list->entries = m_accounts;
  std::ranges::transform(m_tiles, list->imageControls.begin(), &Tile::image);
  return S_OK;
}

STDMETHODIMP CMultiSigndeck::MoveAccountToFront(DWORD index) {
  if (index == 0) return E_FAIL;
  if (index < m_accounts.size()) std::swap(m_accounts.front(), m_accounts[index]);
  RefreshTiles();
  return S_OK;
}

STDMETHODIMP CMultiSigndeck::MoveAccountToFrontByName(LPCWSTR account) {
  const auto index = FindAccount(m_accounts, AsView(account));
  if (!index) return E_FAIL;
  MoveAccountToFront(*index);
  return S_OK;
}

void CMultiSigndeck::LoadAccountList() {
  using Outcome = CAddAccountFrame::Outcome;
  std::vector<CZvStringW> forgotten;
  if (const auto saved = ReadMultiLoginAccounts()) {
    for (const auto& [account, enabled] : *saved) {
      const Outcome outcome = m_addFrame.AddSavedAccount(account);
      if (outcome == Outcome::Added) m_accounts.back().enabled = enabled;
      if (outcome == Outcome::NoPassword) forgotten.push_back(account);
    }
    if (saved->empty()) m_addFrame.AddSavedAccount({});
  }
  RefreshTiles();
  TellForgottenAccounts(forgotten);
}

// An account takes part only with a password, and one that has never signed in here has none remembered. It leaves
// the list, whose next save drops it for good; the user finds out why now, not when the tile is missed.
void CMultiSigndeck::TellForgottenAccounts(const std::vector<CZvStringW>& accounts) {
  if (accounts.empty()) return;
  const auto owner = GetMainPanel();
  ShowSimpleMessage(FormatNamingAccounts(accounts, L"Multi_Forgotten", L"Multi_ForgottenSeveral"),
                    owner ? owner.Get() : this);
}

// The account stays among the saved ones.
void CMultiSigndeck::RemoveAccount(size_t index) {
  FireReport(L"0x8001b5c");
  if (index >= m_accounts.size()) return;
  m_accounts.erase(m_accounts.begin() + static_cast<ptrdiff_t>(index));
  RefreshTiles();
  SaveMultiLoginAccounts(m_accounts);
}

void CMultiSigndeck::RefreshTiles(bool fadeIn) {
  ShowControl(m_pAddButton, !m_accounts.empty() && m_accounts.size() < kMaxLoginAccounts);
  ShowControl(m_pBigAddBtnFrame, m_accounts.empty());

  for (size_t index = 0; index < m_tiles.size(); ++index) {
    const Tile& tile = m_tiles[index];
    ShowControl(tile.frame, index < m_accounts.size());
    if (index >= m_accounts.size()) continue;

    const LoginAccount& entry = m_accounts[index];
    const CZvStringW nickName = GetAccountInfo(entry.account).Get(AccountRecord::kNickName);
    CallIfPresent(tile.image, &IWkWin::SetMargin, {1, 1, 1, 1});
    CallIfPresent(tile.image, &IWkWin::Redraw, FALSE);
    SetControlText(tile.nickName, nickName.empty() ? entry.account : nickName);
    FitTileName(tile.nickName);
    CallIfPresent(tile.status, &IWkOptionCtrl::SetStatus, entry.status);
    SetChecked(tile.enable, entry.enabled);
    if (fadeIn) CallIfPresent(tile.frame, &IWkWin::StartAnimation, CreateAlphaAnimation(0, 255, kTileFadeSteps));
  }
}

// The form takes the place of the tiles and of the main frame's own buttons.
void CMultiSigndeck::SetFormOpen(bool open) {
  EnableControl(m_pAccountsArea, !open);
  ShowControl(m_pAccountsArea, !open);
  CallIfPresent(g_pMainFrame, &ILoginMainFrame::EnableLoginEntry, !open);
  RaiseFrameEvent(GetMainPanel(), kPanelEventDismissMessages);
  if (open) {
    m_timers.SetTimeout(Timer::FocusForm, kMoment);
    return;
  }
  m_timers.Erase(Timer::FocusForm);
  // An add button that the new account has filled up is gone, and so is the big one once there is an account.
  const CComPtr<IWkWin> opener = std::exchange(m_formOpener, nullptr);
  const bool openerGone = opener == m_pBigAddButton ? !IsControlShown(m_pBigAddBtnFrame) : !IsControlShown(opener);
  if (!openerGone) {
    FocusControl(opener);
  } else {
    FocusControl(m_accounts.empty() ? m_pBigAddButton : FindChildControl(g_pMainFrame, L"Login_Btn"));
  }
}

void CMultiSigndeck::OnAddAccountClick(IWkWin* button) {
  m_formOpener = button;
  m_addFrame.ShowForAdd();
}

void CMultiSigndeck::OnEditAccount(size_t index) {
  m_tiles[index].hoverTimer.Stop();
  HideControl(m_tiles[index].remove);
  m_formOpener = m_tiles[index].image;
  m_addFrame.ShowForEdit(index);
}

// What the pointer does with a tile, for the keyboard.
bool CMultiSigndeck::OnTileKey(size_t index, const tagBaseArg& message) {
  if (message.code == VK_SPACE) {
    OnEditAccount(index);
    return true;
  }
  if (message.code != VK_DELETE) return false;
  RemoveAccount(index);
  // The focus stays in the tile's place, which the next account or an add button takes.
  if (index < m_accounts.size()) {
    FocusControl(m_tiles[index].image);
  } else {
    FocusControl(m_accounts.empty() ? m_pBigAddButton : m_pAddButton);
  }
  return true;
}

void CMultiSigndeck::OnTileHover(size_t index, bool entered) {
  m_tiles[index].hoverTimer.SetTimeout(kMoment, [this, index, entered] {
    if (entered) {
      for (const Tile& tile : m_tiles) HideControl(tile.remove);
    }
    ShowControl(m_tiles[index].remove, entered);
  });
}
