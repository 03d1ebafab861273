// Listens as a report extension, and keeps what it hears: "id" for a report, "id=count" for a counter.
#pragma once

#include <com/dispatch.h>
#include <com/object.h>
#include <sharekit/core.h>
#include <signdeck/events.h>

class ReportRecorder : public CComObjectRoot<>, public IDispatchImpl<IReportExtension> {
 public:
  using Interfaces = InterfaceMap<IReportExtension, IDispatch>;

  // It stays subscribed until the platform core goes.
  static CComPtr<ReportRecorder> Subscribe() {
    const auto recorder = CreateComObject<ReportRecorder>();
    Util::Core::GetPlatformCore()->Subscribe(__uuidof(IReportExtension), GUID_NULL, 0, recorder);
    return recorder;
  }

  STDMETHODIMP OnReport(BSTR reportId) override {
    heard.emplace_back(reportId);
    return S_OK;
  }

  STDMETHODIMP OnReportCount(BSTR counter, DWORD count) override {
    heard.push_back(Format(L"%s=%lu", counter, count));
    return S_OK;
  }

  std::vector<CZvStringW> heard;
};
