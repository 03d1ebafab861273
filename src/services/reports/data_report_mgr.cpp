#include "services/reports/data_report_mgr.h"

#include <basekit/contact.h>

#include "services/bus_events.h"
#include "services/log.h"
#include "services/reports/banner_report.h"
#include "services/reports/op_report_file.h"

namespace {

constexpr wchar_t kLogModule[] = L"OpReport";

bool IsDue(const OpReportRecord& record) { return record.id == 0 || record.id == Util::Contact::GetSelfUin(); }

void ReportBigT(const CZvStringW& name, uint32_t count) {
  WriteLog(LogLevel::Startup, kLogModule, L"%s | strBigT = %s, dwCount = %I32u", L"CLoginDataReportMgr::ReportBigT",
           name, count);
  while (count-- > 0) FireReport(name);
}

}  // namespace

void DoOpReport() {
  WriteLog(LogLevel::Startup, kLogModule, L"%s", L"CLoginDataReportMgr::DoOpReport");
  const MutexLock lock = LockOpReportFile();
  auto content = ReadOpReportFile();
  if (!content) return;

  auto& records = content->records;
  for (size_t index = 0; index < records.size();) {
    OpReportRecord& record = records[index];
    if (!IsDue(record)) {
      ++index;
      continue;
    }
    // No module writes a record without a name. Kept, it would stay due for ever, and nothing could report it.
    if (record.Name().empty()) {
      WriteLog(LogLevel::Startup, kLogModule, L"%s | a record without a name is dropped, dwCount = %I32u",
               L"CLoginDataReportMgr::DoOpReport", record.count);
    } else {
      ReportBigT(CZvStringW(record.Name()), record.count);
    }
    record = records.back();
    records.pop_back();
  }
  WriteOpReportFile(*content);
}

STDMETHODIMP CLoginDataReportMgr::Initialize() {
  m_codec = CreateComObject<CLoginBannerReport>();
  if (m_codec) Util::DataReport::RegisterCodec(kBannerReportId, CLoginBannerReport::kFieldCount, m_codec);
  return S_OK;
}

STDMETHODIMP CLoginDataReportMgr::GetEventSink(REFIID kind, DWORD, DWORD, IUnknown** sink) {
  if (kind == __uuidof(ILoginStateSink)) return CComPtr(m_loginStateSink.Get()).CopyTo(sink);
  if (kind == __uuidof(IHostCommandSink)) return CComPtr(m_commandSink.Get()).CopyTo(sink);
  return E_NOINTERFACE;
}

STDMETHODIMP CLoginDataReportMgr::BannerShowStart() {
  m_bannerStart = ZvClock::now();
  return S_OK;
}

STDMETHODIMP CLoginDataReportMgr::BannerShowEnd() {
  const auto start = std::exchange(m_bannerStart, std::nullopt);
  if (!start) return S_FALSE;
  const auto seconds = static_cast<DWORD>((ZvClock::now() - *start) / 1s);
  return Util::DataReport::IncHelper(kBannerReportId, CLoginBannerReport::kShowTime, seconds);
}

STDMETHODIMP CLoginDataReportMgr::BannerDownloaded() {
  return Util::DataReport::IncHelper(kBannerReportId, CLoginBannerReport::kDownloads, 1);
}

void CLoginDataReportMgr::OnReportCommand(DWORD, int command, VARIANT, VARIANT* result) {
  if (command != kHostCommandOpReport) return;
  DoOpReport();
  if (!result) return;
  V_VT(result) = VT_BOOL;
  V_BOOL(result) = VARIANT_TRUE;
}
