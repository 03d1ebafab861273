#include <fwutil/data_report_url.h>

namespace {
CZvStringW g_url;
}

CZvStringW Util::Misc::GetHttpDataReportURL() { return g_url; }

void Util::Misc::SetHttpDataReportURL(std::wstring_view url) { g_url = url; }
