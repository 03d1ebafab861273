#include "panel/account_pages.h"

#include <basekit/url.h>
#include <sharekit/computer_id.h>
#include <sharekit/convert.h>

#include "services/bus_events.h"
#include "services/config.h"
#include "services/report_ids.h"
#include "services/resources.h"
#include "services/tea.h"
#include "services/usage_counters.h"

namespace {

constexpr int kOpenLevel = 15;
constexpr DWORD kPageLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// The registration page's server must be set to the same key.
constexpr ModuleSetting kJumpKeyKey{L"JumpKeyKey", L"~$&+q7306)=[Lbwe"};

// Tells the page which computer asks; empty under a key that is none.
CZvStringW MakeJumpKey() {
  const auto key = TeaKeyFromText(kJumpKeyKey.Read());
  return key ? Util::Encode::Encode16(TeaEncrypt(CComputerIDGenerator::GenerateEx(), *key)) : CZvStringW();
}

}  // namespace

void OpenForgetPasswordPage(const CZvStringW& account) {
  ReportById(ReportId800285d);
  FireReport(L"0x800343f");
  const CZvStringW address = CFmtString()
                                 .PropertyDWord(L"LANG", kPageLanguage)
                                 .PropertyStr(L"LOGIN_UIN", Util::Misc::CheckUinValid(account) ? account : L"")
                                 .DoFormat(LoadPlatformString(L"FORGET_PASSWORD"));
  Util::URL::OpenUrlInIM(address, kOpenLevel, L"ForgetPsw");
}

void OpenRegisterPage() {
  ReportById(ReportId800285c);
  const CZvStringW address =
      Util::URL::GetSignFmt().PropertyStr(L"JumpKey", MakeJumpKey()).DoFormat(LoadPlatformString(L"URL_ENGREG"));
  FireReport(L"0x8003440");
  Util::URL::OpenUrlInIM(address, kOpenLevel, L"NewAccount_Btn");
}
