// The window in its multi-account mode: the switch button, its hint, and the flight of the head pictures between the
// two panels.

#include "dialogs/modal_message_box.h"
#include "framework/bubble_tips.h"
#include "framework/head_image.h"
#include "framework/window_animation.h"
#include "panel/main_frame/main_frame.h"
#include "panel/panel_log.h"
#include "services/resources.h"

namespace {

Debounce g_switchDebounce{300ms};

constexpr int kHintPictures = 6;
constexpr int kOffStageX = 320;

// Stands in for a tile of the multi-account panel while the mode changes, and is hidden again afterwards.
class FlyingTile {
 public:
  FlyingTile(IWkElement* window, size_t index, const LoginAccount& entry)
      : m_frame(FindChildControl(window, Format(L"tempAccount%u", index + 1).c_str())) {
    const auto image = FindChildControl(m_frame, Format(L"tempAccountImage%u", index + 1).c_str());
    CallIfPresent(image, &IWkWin::SetBkImage, entry.headImage);
    SetImageMarginsBySize(image);
    CallIfPresent(FindChildControl<IWkOptionCtrl>(m_frame, Format(L"tempOptionCtrl%u", index + 1).c_str()),
                  &IWkOptionCtrl::SetStatus, entry.status);
  }
  FlyingTile(const FlyingTile&) = delete;
  ~FlyingTile() { HideControl(m_frame); }

  void Fly(POINT from, POINT to) const {
    Appear(from, 255);
    AnimateWindowMove(m_frame, from, to);
  }

  void SlideIn(POINT to) const {
    Appear({kOffStageX, to.y}, 0);
    AnimateWindowMoveFade(m_frame, {kOffStageX, to.y}, to, 0, 255);
  }

 private:
  void Appear(POINT place, BYTE alpha) const {
    CallIfPresent(m_frame, &IWkWin::SetPos, place.x, place.y);
    CallIfPresent(m_frame, &IWkWin::SetAlpha, alpha);
    ShowControl(m_frame);
  }

  CComPtr<IWkFrame> m_frame;
};

POINT CornerOf(IWkWin* control, IWkElement* within) {
  const RECT rect = ReadValue(control, &IWkWin::GetScreenRect);
  POINT corner{rect.left, rect.top};
  Util::Wk::ScreenPoint2ClientPoint(within, &corner);
  return corner;
}

}  // namespace

void CLoginMainFrame::OnSwitchBtnClick() {
  StopMultiHint();
  CloseNotSavedTip(m_controls.switchButton);
  // The button can still be pressed while it fades at the start of a login.
  if (m_handOver || !g_switchDebounce.Accept()) return;

  const bool toMulti = m_nMode != LoginMode::Multi;
  if (toMulti && !ConfirmFirstSwitchToMulti()) return;
  const bool saved = SUCCEEDED(WriteIfMultiLogin(toMulti));
  SwitchLoginMode(toMulti ? LoginMode::Multi : LoginMode::Single, /*animate=*/TRUE);
  // The keyboard stays on the button, which also switches back.
  if (toMulti) {
    FocusControl(m_controls.switchButton);
  } else {
    FocusLoginInput();
  }
  if (!saved) TellSwitchNotSaved();
}

// The next start opens the mode that was saved, and the user who chose another is to know it before.
void CLoginMainFrame::TellSwitchNotSaved() {
  if (std::exchange(m_bSwitchNotSavedTold, true)) return;
  ShowNotSavedTip(m_controls.switchButton, LoadPlatformString(L"Multi_SwitchNotSaved"));
}

// That mode remembers every password, which a user who remembers none is told first.
bool CLoginMainFrame::ConfirmFirstSwitchToMulti() {
  if (!GetFirstTimeTryToSwitchToMultiLogin()) return true;
  if (IsOptionChecked(WkOption::RememberPwd) || IsOptionChecked(WkOption::AutoLogin)) return true;

  DismissMessages();
  HideControl(m_controls.singlePanel);
  const PromptResult answer = CModalMessageBox::ShowTip(LoadPlatformString(L"IDS_MULTI_LOGIN_SWITCHTOMULTILOGIN"),
                                                        m_pMainPanel, TipButtons::OkCancel);
  ShowControl(m_controls.singlePanel);
  if (answer != PromptResult::Ok) return false;
  SetFirstTimeTryToSwitchToMultiLogin(false);
  return true;
}

void CLoginMainFrame::ShowMultiPanel(bool animate) {
  auto& panel = m_controls.multiPanel;
  if (!panel) {
    panel = CreateComObject<CMultiSigndeck>();
    CallIfPresent(panel, &IWkElement::OnCreate, m_pMainPanel, nullptr);
    HideControl(panel);
  }
  ShowControl(m_controls.backFlash);
  CallIfPresent(m_controls.switchButton, &IWkWin::SetSkinName, L"LoginMulButton");
  CallIfPresent(m_controls.switchButton, &IWkWin::SetTooltip,
                LoadPlatformString(L"Signdeck_SwitchToSingleAccountLogin"));

  HideControl(m_controls.singlePanel);
  if (animate) {
    CallIfPresent(panel, &IMultiSigndeck::MoveAccountToFrontByName, m_strAccount.c_str());
    AnimateSingleToMulti();
  }
  ShowOpaque(panel);
  EnableControl(m_pLoginButton);
  SetFocus();
}

void CLoginMainFrame::LeaveMultiPanel(bool animate) {
  const bool wasShown = IsControlShown(m_controls.multiPanel);
  HideControl(m_controls.multiPanel);
  if (animate && wasShown) AnimateMultiToSingle();
}

void CLoginMainFrame::AnimateSingleToMulti() {
  const MultiLoginAccountList list = ReadValue(m_controls.multiPanel, &IMultiSigndeck::GetAccounts);
  const auto placeOf = [&](size_t index) {
    const POINT picture = CornerOf(list.imageControls[index], m_controls.selfClient);
    return POINT{picture.x - 1, picture.y - 1};
  };

  // Every tile stays where it has landed until the last one is in.
  std::array<std::optional<FlyingTile>, kMaxLoginAccounts> tiles;
  const auto launch = [&](size_t index) -> FlyingTile& {
    return tiles[index].emplace(m_pMainPanel, index, list.entries[index]);
  };
  const auto current = FindAccount(list.entries, m_strAccount);
  if (current) launch(*current).Fly(GetSingleHeadCorner(), placeOf(*current));
  for (size_t index = 0; index < list.entries.size(); ++index) {
    if (index != current) launch(index).SlideIn(placeOf(index));
  }
}

void CLoginMainFrame::AnimateMultiToSingle() {
  const MultiLoginAccountList list = ReadValue(m_controls.multiPanel, &IMultiSigndeck::GetAccounts);
  const auto current = FindAccount(list.entries, m_strAccount);
  if (!current) return;

  const POINT home = GetSingleHeadCorner();
  FlyingTile(m_pMainPanel, *current, list.entries[*current])
      .Fly(CornerOf(list.imageControls[*current], m_controls.selfClient), home);
  WriteLog(LogLevel::Detail, kStartupLog, L"multosingleanimate location: x:%u,y:%u", home.x, home.y);
}

POINT CLoginMainFrame::GetSingleHeadCorner() const {
  return CornerOf(FindChildControl(m_controls.singlePanel, L"AccountImageBkg"), m_controls.selfClient);
}

// For a user who has a list of accounts from before this window had a place for it.
void CLoginMainFrame::StartMultiHint() {
  if (m_nMode == LoginMode::Single && !GetOpened2013() && CountSavedMultiAccounts() > 0) {
    m_timers.SetInterval(Timer::MultiHint, 100ms);
  }
}

void CLoginMainFrame::OnMultiHintTimer() {
  const auto hint = FindChildControl<IWkImageCtrl>(m_controls.switchButton, L"switchImage");
  const CZvStringW picture = GetResPath() + Format(L"Signdeck2\\duozhanghao%u.png", m_nHintFrame + 1);
  m_nHintFrame = (m_nHintFrame + 1) % kHintPictures;
  ShowControl(hint);
  CallIfPresent(hint, &IWkImageCtrl::SetImageFile, picture.c_str());
}

void CLoginMainFrame::StopMultiHint() {
  m_timers.Erase(Timer::MultiHint);
  m_nHintFrame = 0;
  HideControl(FindChildControl(m_controls.switchButton, L"switchImage"));
}
