// Counts for the banner report and, when the host gives the sign, reports the usage records that other modules left.
#pragma once

#include <basekit/data_report.h>
#include <sharekit/clock.h>
#include <signdeck/data_report_mgr.h>

#include <optional>

#include "services/bus_sinks.h"
#include "services/component.h"

inline CComPtr<ILoginDataReportMgr> QueryDataReportMgr() { return QueryPlatformService<ILoginDataReportMgr>(); }

// Fires OnReport for the records that are meant for anyone or for the account that is signed in, and removes them.
void DoOpReport();

class CLoginDataReportMgr : public Component<ILoginDataReportMgr, ThreadingModel::Free, IComponentSinks> {
 public:
  using Interfaces = Component::Interfaces::With<IComponentSinks>;

  STDMETHODIMP Initialize() override;
  STDMETHODIMP GetEventSink(REFIID kind, DWORD, DWORD, IUnknown** sink) override;

  STDMETHODIMP BannerShowStart() override;
  STDMETHODIMP BannerShowEnd() override;
  STDMETHODIMP BannerDownloaded() override;

 private:
  static void OnReportCommand(DWORD source, int command, VARIANT argument, VARIANT* result);

  DelegateHolder<ILoginStateSink> m_loginStateSink{{.onLoginStateReport = DoOpReport}};
  DelegateHolder<IHostCommandSink> m_commandSink{{.onHostCommand = OnReportCommand}};
  CComPtr<IZvDataReportCodecExt> m_codec;
  std::optional<ZvClock::time_point> m_bannerStart;
};
