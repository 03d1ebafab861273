// Turning the card over to its settings.

#include <fwutil/app_framework.h>

#include "framework/main_window.h"
#include "framework/panel_flip.h"
#include "panel/main_frame/main_frame.h"
#include "panel/settings/setting_panel.h"
#include "services/report_ids.h"
#include "services/usage_counters.h"

namespace {
Debounce g_settingDebounce{1500ms};
}

void CLoginMainFrame::OnSettingBtnClick() {
  // The button reaches out above a dialog's mask.
  if (GetWindowHandle(m_controls.modalMask)) return;
  ReportById(ReportId8002858);
  if (!g_settingDebounce.Accept()) return;

  DismissMessages();
  Util::Misc::InitAppFrameworkOnce();
  const auto settings = CLoginSettingPanel::Create(m_controls.selfClient);
  if (!settings) return;

  // The password field turns with the card, drawn by itself; the spare's edit only lies on it while the card is still.
  PanelFlipAnimation flip;
  flip.SetPanels(m_pMainPanel, settings);
  flip.Start(AsFrame(), FlipDirection::Forward);
  HideControl(GetGlobalValue());
  // The card is turned away with the banner on it until the settings close, after turning it back.
  TimeBanner();
  m_frameBinder.Bind(settings, WkEvent::kClosed, &CLoginMainFrame::TimeBanner);
  HideControl(m_controls.backFlash);
  FocusControl(FindChildControl(settings, L"Btn_OK"));
}
