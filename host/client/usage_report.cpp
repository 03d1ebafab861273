#include "host/client/usage_report.h"

#include <basekit/data_report.h>
#include <basekit/report_bits.h>
#include <fwbase/ipc_handler.h>
#include <sharekit/convert.h>
#include <sharekit/log.h>
#include <sharekit/named_event.h>
#include <signdeck/ipc_reporter.h>

namespace host {
namespace {

void Log(const CZvStringW& text) { ZvLog::Write(L"Report", text); }

// The items of the field sinks and the states of the counter file have the same keys, in slightly different types.
void LogItem(const DataBag& item) {
  const int index = item.Get(ReportItem::kIndex, static_cast<int>(item.Get(StateBitItem::kIndex)));
  if (const auto byte = item.Find(ReportItem::kByteValue)) return Log(Format(L"byte %d=%u", index, *byte));
  Log(Format(L"bit %d=%d", index, item.Get(ReportItem::kBitValue, item.Get(StateBitItem::kValue) != 0)));
}

void ReportPanelCounters(const CZvStringW& account) {
  const auto counters = QueryPlatformService<IIPCReporter>();
  if (!counters) return;
  counters->BeginLoad(account.c_str());
  counters->DoRealReport();
  for (const auto exportStates : {&IIPCReporter::ExportStateBits, &IIPCReporter::ExportStateBytes}) {
    DataArray states;
    (counters.Get()->*exportStates)(&states);
    std::ranges::for_each(states.Bags(), LogItem);
  }
}

}  // namespace

void ReportDataCounters() {
  for (const auto& [report, fields] : Util::DataReport::TakeReports()) {
    Log(Format(L"data 0x%08lx=%s", report, Util::Encode::Encode16(fields)));
  }
}

void UsageReport::ReportLogin(const CZvStringW& account) {
  for (const auto& sink : CollectExtensionHandlers<IReportFieldSink>()) {
    sink->OnCollectBitItems(this);
    sink->OnCollectByteItems(this);
  }
  // A sink may fill its item after adding it.
  std::ranges::for_each(std::exchange(m_items, {}), LogItem);
  for (const auto& [field, bits] : Util::DataReport::TakeReportBits()) Log(Format(L"field %s=0x%lx", field, bits));
  FireEvent(&ILoginStateSink::OnLoginStateReport, L"OnLoginStateReport");

  // The panel saves its counters as it leaves.
  m_panelWatch.SetInterval(250ms, [this, account] {
    if (IsWindow(IPCHandler::GetHwnd(IpcWnd_Host))) return;
    ReportPanelCounters(account);
    m_panelWatch.Stop();
  });
}

STDMETHODIMP UsageReport::OnReport(BSTR reportId) {
  Log(L"event " + CZvStringW(AsView(reportId)));
  return S_OK;
}

STDMETHODIMP UsageReport::OnReportCount(BSTR counter, DWORD count) {
  Log(Format(L"count %s=%lu", CZvStringW(AsView(counter)), count));
  return S_OK;
}

STDMETHODIMP UsageReport::AddItem(IZvData* item) {
  if (!item) return E_INVALIDARG;
  m_items.emplace_back(item);
  return S_OK;
}

}  // namespace host
