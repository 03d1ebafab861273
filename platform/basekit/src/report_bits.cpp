#include <basekit/report_bits.h>

#include <limits>

namespace {

std::map<CZvStringW, DWORD> g_fields;

void SetFieldBit(const CZvStringW& name, unsigned bit, bool value) {
  if (bit >= std::numeric_limits<DWORD>::digits) return;
  const DWORD mask = DWORD{1} << bit;
  DWORD& field = g_fields[name];
  field = value ? field | mask : field & ~mask;
}

}  // namespace

void Util::DataReport::SetDataReportBit(DWORD report, std::wstring_view field, unsigned bit) {
  SetFieldBit(Format(L"0x%08lx.%s", report, CZvStringW(field)), bit, true);
}

std::map<CZvStringW, DWORD> Util::DataReport::TakeReportBits() { return std::exchange(g_fields, {}); }

void Util::Misc::LoginDataReport::SetBit(unsigned bit, bool value) { SetFieldBit(L"Login", bit, value); }

void Util::Misc::OnlineStatusDataReport::SetBit(unsigned bit, bool value) { SetFieldBit(L"OnlineStatus", bit, value); }
