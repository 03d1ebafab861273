#include "panel/settings/setting_panel.h"

#include <sharekit/core.h>

#include <algorithm>

#include "framework/main_window.h"
#include "framework/panel_flip.h"
#include "framework/tray.h"
#include "services/debounce.h"
#include "services/report_ids.h"
#include "services/usage_counters.h"

namespace {

constexpr wchar_t kLayout[] = L"platformxtml:Signdeck2\\LoginSettingFrame.xml|LoginSetting";
constexpr POINT kNetSettingOffset{-5, -30};

constexpr ZvClock::duration kZoomInterval = 25ms;
constexpr float kZoomStep = 0.035F;
constexpr float kFullScale = 1.0F;

// For all panels of the process, since the click that it is meant to stop may land on the next one.
Debounce g_flipBackDebounce{700ms};

}  // namespace

CComPtr<IWkFrame> CLoginSettingPanel::Create(IWkElement* parent) {
  const CComPtr<IWkFrame> panel = CreateComObject<CLoginSettingPanel>();
  if (FAILED(CallIfPresent(panel, &IWkElement::OnCreate, parent, nullptr))) return nullptr;
  HideControl(panel);
  return panel;
}

STDMETHODIMP CLoginSettingPanel::OnCreate(IWkElement* parent, IZvData*) {
  const auto service = QueryPlatformService<INetSettingService>();
  if (!service) return E_NOINTERFACE;
  if (FAILED(CreateFromXml(kLayout, parent))) return E_FAIL;

  service->CreateSettingElement(L"strNetSetting", AsFrame(), &m_netSetting,
                                DataBag::Create().Set(kLoginSetting, false));
  CallIfPresent(CComQIPtr<IWkWin>(m_netSetting), &IWkWin::SetPos, kNetSettingOffset.x, kNetSettingOffset.y);

  const auto window = GetOwnerFrame(AsFrame());
  m_events.Bind(m_netSetting, kNetSettingChanged, &CLoginSettingPanel::OnSettingChanged);
  m_events.Bind(FindChildControl(AsFrame(), L"Btn_OK"), WkEvent::kClick, &CLoginSettingPanel::OnOK);
  m_events.Bind(FindChildControl(AsFrame(), L"Btn_Cancel"), WkEvent::kClick, &CLoginSettingPanel::OnCancel);
  m_events.Bind(FindChildControl(window, L"close_Btn"), WkEvent::kClick, [] { PostQuitMessage(0); });
  m_events.Bind(FindChildControl(window, L"mini_Btn"), WkEvent::kClick, [this] { MinimizeWindow(AsFrame()); });
  return S_OK;
}

void CLoginSettingPanel::OnSettingChanged() {
  ReportById(ReportId800285b);
  m_settingsChanged = true;
}

void CLoginSettingPanel::OnOK() {
  ReportById(ReportId8002859);
  if (std::exchange(m_settingsChanged, false)) {
    CallIfPresent(QueryPlatformService<INetSettingService>(), &INetSettingService::ApplySettings, m_netSetting);
  }
  FlipBack();
}

void CLoginSettingPanel::OnCancel() {
  ReportById(ReportId800285a);
  FlipBack();
}

void CLoginSettingPanel::FlipBack() {
  if (!g_flipBackDebounce.Accept()) return;
  const CComPtr<IWkFrame> keepAlive = AsFrame();
  ShowControl(FindChildControl(g_pMainFrame, L"BackFlashCtrl"));
  ShowControl(GetGlobalValue());

  PanelFlipAnimation flip;
  flip.SetPanels(AsFrame(), GetMainPanel());
  flip.Start(g_pMainFrame, FlipDirection::Backward);
  ClosePanel();
}

void CLoginSettingPanel::ClosePanel() {
  ShowControl(GetGlobalValue());
  CallIfPresent(g_pMainFrame, &ILoginMainFrame::RestoreLoginInput);
  m_timers.EraseAll();
  m_events.UnbindAll();
  Close();
}

STDMETHODIMP CLoginSettingPanel::OnPanelNotify(IUnknown* sender, PanelNotice code) {
  if (code == PanelNotice::Close && IsSameObject(sender, AsFrame())) ClosePanel();
  return S_OK;
}

STDMETHODIMP CLoginSettingPanel::StartFlip() {
  if (!std::exchange(m_zoomRunning, true)) m_timers.SetInterval(Timer::Zoom, kZoomInterval);
  return S_OK;
}

STDMETHODIMP CLoginSettingPanel::StopFlip() {
  m_zoomRunning = false;
  m_timers.Erase(Timer::Zoom);
  SetWidthScale(kFullScale);
  return S_OK;
}

void CLoginSettingPanel::OnTimer(Timer) {
  CComPtr<IWkRenderObject> transform;
  GetRenderObject(&transform);
  const float scale = transform ? ReadValue(transform, &IWkRenderObject::GetScaleX) : kFullScale;
  if (scale >= kFullScale) {
    StopFlip();
  } else {
    SetWidthScale(std::min(scale + kZoomStep, kFullScale));
  }
}

void CLoginSettingPanel::SetWidthScale(float scale) {
  CComPtr<IWkRenderObject> transform;
  if (FAILED(GetRenderObject(&transform))) return;
  transform->Reset();
  transform->SetScaleX(scale);
  SetRenderObject(transform);
}
