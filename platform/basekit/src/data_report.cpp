#include <basekit/data_report.h>

namespace {

struct Report {
  CComPtr<IZvDataReportCodecExt> codec;
  UINT fieldCount = 0;
  DataBag counters = DataBag::Create();
};

std::map<DWORD, Report> g_reports;

}  // namespace

HRESULT Util::DataReport::RegisterCodec(DWORD report, UINT fieldCount, IZvDataReportCodecExt* codec) {
  if (!codec) return E_INVALIDARG;
  g_reports[report].codec = codec;
  g_reports[report].fieldCount = fieldCount;
  return S_OK;
}

HRESULT Util::DataReport::IncHelper(DWORD report, LPCWSTR key, DWORD amount) {
  const auto found = g_reports.find(report);
  if (found == g_reports.end()) return E_FAIL;

  const DataBag& counters = found->second.counters;
  const auto count = counters.Find(Key<DWORD>{key});
  if (!count && counters->GetKeyCount() >= found->second.fieldCount) return E_INVALIDARG;
  return counters->SetDWord(key, count.value_or(0) + amount);
}

std::map<DWORD, CZvBuffer> Util::DataReport::TakeReports() {
  std::map<DWORD, CZvBuffer> taken;
  for (auto& [id, report] : g_reports) {
    CComPtr<IZvBuffer> encoded;
    if (report.counters->GetKeyCount() == 0 || FAILED(report.codec->CodecTLV(id, report.counters, &encoded))) continue;
    taken[id] = CZvBuffer(encoded.Get());
    report.counters = DataBag::Create();
  }
  return taken;
}

void Util::DataReport::ReleaseCodecs() { g_reports.clear(); }
