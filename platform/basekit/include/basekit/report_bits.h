// Yes-or-no facts for the usage report, kept in memory in 32-bit fields. A bit beyond the field is ignored.
#pragma once

#include <basekit/api.h>
#include <sharekit/string.h>

#include <map>

namespace Util::DataReport {

BASEKIT_API void SetDataReportBit(DWORD report, std::wstring_view field, unsigned bit);

// Moves every field out, under names such as "Login", "OnlineStatus" and "0xbc005001.dwCountofSetting1".
BASEKIT_API std::map<CZvStringW, DWORD> TakeReportBits();

}  // namespace Util::DataReport

namespace Util::Misc::LoginDataReport {
BASEKIT_API void SetBit(unsigned bit, bool value);
}

namespace Util::Misc::OnlineStatusDataReport {
BASEKIT_API void SetBit(unsigned bit, bool value);
}
