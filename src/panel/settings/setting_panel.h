// The back of the login card: the host's network settings, with OK and Cancel to turn the card over again.
#pragma once

#include <signdeck/host_services.h>

#include "framework/event_binder.h"
#include "framework/frame_wrapper.h"
#include "services/timers.h"

struct ILoginSettingPanel : IWkFrame {
  // Lets the panel grow from its present width to its full one, and ends that at once.
  STDMETHOD(StartFlip)() = 0;
  STDMETHOD(StopFlip)() = 0;
};
COM_UUID(ILoginSettingPanel, "c7e1a940-52d8-4b17-8e63-0f9a2d4c5114");

enum class PanelNotice : int { Close = 2 };

struct IPanelNotify : IUnknown {
  STDMETHOD(OnPanelNotify)(IUnknown* sender, PanelNotice code) = 0;
};
COM_UUID(IPanelNotify, "a34f6d18-9c05-4e72-b1d9-7e28c6f042c3");

class CLoginSettingPanel : public FrameWrapper<ILoginSettingPanel>, public IPanelNotify {
 public:
  using Interfaces = FrameWrapper::Interfaces::With<IPanelNotify>;
  using FrameWrapper::AddRef;
  using FrameWrapper::QueryInterface;
  using FrameWrapper::Release;

  // A hidden panel, which lives until it is closed; empty when the host has no settings to show.
  static CComPtr<IWkFrame> Create(IWkElement* parent);

  STDMETHODIMP OnCreate(IWkElement* parent, IZvData*) override;
  STDMETHODIMP StartFlip() override;
  STDMETHODIMP StopFlip() override;
  STDMETHODIMP OnPanelNotify(IUnknown* sender, PanelNotice code) override;

 private:
  enum class Timer { Zoom = 1 };

  void OnSettingChanged();
  void OnOK();
  void OnCancel();
  void FlipBack();
  void ClosePanel();
  void OnTimer(Timer);
  void SetWidthScale(float scale);

  bool m_settingsChanged = false;
  bool m_zoomRunning = false;
  CComPtr<IWkElement> m_netSetting;
  FrameEventBinder<CLoginSettingPanel> m_events{this};
  Timers<Timer> m_timers{this, &CLoginSettingPanel::OnTimer};
};
