// Where usage reports end: in the log. Nothing leaves the machine.
#pragma once

#include <com/dispatch.h>
#include <com/object.h>
#include <sharekit/timer.h>
#include <signdeck/events.h>

namespace host {

class UsageReport : public CComObjectRoot<>, public IDispatchImpl<IReportExtension>, public IReportItemCollector {
 public:
  using Interfaces = InterfaceMap<IReportExtension, IDispatch, IReportItemCollector>;

  // While the login window still exists, as it is one of those that are asked.
  void ReportLogin(const CZvStringW& account);

  STDMETHODIMP OnReport(BSTR reportId) override;
  STDMETHODIMP OnReportCount(BSTR counter, DWORD count) override;
  STDMETHODIMP AddItem(IZvData* item) override;

 private:
  std::vector<DataBag> m_items;
  ScopedTimer m_panelWatch;
};

// Reports what this process has counted for the numbered data reports.
void ReportDataCounters();

}  // namespace host
