#include "panel/base/usage_reports.h"

#include <basekit/report_bits.h>
#include <fwbase/reports.h>

#include <algorithm>

#include "services/accounts.h"
#include "services/bus_events.h"
#include "services/config.h"
#include "services/resources.h"

namespace {

namespace LoginBits = Util::Misc::LoginDataReport;
namespace StatusBits = Util::Misc::OnlineStatusDataReport;

// The numbers are the statistics' own.
constexpr DWORD kSettingsReport = 0xbc005001;
enum LoginBit : unsigned { kManualLogin = 2, kAutoLogin = 3, kNewAccount = 12, kLastAccount = 13, kOtherAccount = 14 };
enum StatusBit : unsigned { kOtherPanel = 4, kThisPanel = 5, kRemembered = 6, kNotRemembered = 7 };
enum ItemIndex : int {
  kSavedAccounts = 16,
  kStatus = 17,
  kWindowsMajor = 20,
  kWindowsMinor = 21,
  kStorageState = 22,
  kRememberChoice = 99,
  kAutoLoginChoice = 100,
};

struct LanguageReport {
  LCID language;
  LPCWSTR id;
};

constexpr LanguageReport kSystemLanguages[] = {
    {0x409, L"0x8003A2B"}, {0x804, L"0x8003A2A"}, {0x404, L"0x8003A29"}, {0xC04, L"0x8003A29"}, {0x407, L"0x8003A2D"},
    {0x40C, L"0x8003A2C"}, {0x411, L"0x8003A2F"}, {0x412, L"0x8003A30"}, {0xC0A, L"0x8003A2E"}, {0x416, L"0x8003A31"},
    {0x816, L"0x8003A31"}, {0x410, L"0x8003A32"}, {0x401, L"0x8003A33"}, {0x419, L"0x8003A34"},
};
constexpr wchar_t kOtherSystemLanguage[] = L"0x8003A35";

constexpr LanguageReport kClientLanguages[] = {
    {0x409, L"0x8003A22"}, {0x404, L"0x8003A20"}, {0x407, L"0x8003A24"}, {0x40C, L"0x8003A23"},
    {0x411, L"0x8003A26"}, {0x412, L"0x8003A27"}, {0xC0A, L"0x8003A25"},
};
constexpr wchar_t kChineseClient[] = L"0x8003A21";
constexpr wchar_t kOtherClientLanguage[] = L"0x8003A28";

LPCWSTR FindReport(std::span<const LanguageReport> reports, LCID language, LPCWSTR otherwise) {
  const auto found = std::ranges::find(reports, language, &LanguageReport::language);
  return found == reports.end() ? otherwise : found->id;
}

bool ShowsChineseTexts() {
  return AsView(LoadPlatformString(L"Signdeck_RememberPsw")) == L"记住密码" ||
         AsView(LoadPlatformString(L"Signdeck_LoginSetting")) == L"登录设置";
}

bool IsSavedAccount(const CZvStringW& account) {
  return std::ranges::count(GetSavedAccountList().Bags(), account, GetAccountString) != 0;
}

void ReportSystemLanguage() {
  FireReport(FindReport(kSystemLanguages, GetSystemDefaultLCID(), kOtherSystemLanguage));
  FireReport(ShowsChineseTexts() ? kChineseClient : FindReport(kClientLanguages, NLS::GetLCID(), kOtherClientLanguage));
}

}  // namespace

void ReportPanelCreated() {
  StatusBits::SetBit(kOtherPanel, false);
  StatusBits::SetBit(kThisPanel, true);
}

void ReportLoginChoice(bool remember, bool autoLogin) {
  LoginBits::SetBit(kAutoLogin, autoLogin);
  LoginBits::SetBit(kManualLogin, !autoLogin);
  StatusBits::SetBit(kRemembered, remember);
  StatusBits::SetBit(kNotRemembered, !remember);
  PerfDataReportUtil::SetPerfReportDataForBool(L"bAutoLogin", autoLogin);
}

void ReportSavedAccountLogin(const CZvStringW& account) {
  if (IsSavedAccount(account)) Util::DataReport::SetDataReportBit(kSettingsReport, L"dwCountofSetting1", 15);
}

void ReportAccountChoice(const CZvStringW& account) {
  const bool isLast = account == GetAccountString(BuildLastLoginState());
  const bool isOther = !isLast && IsSavedAccount(account);
  LoginBits::SetBit(kOtherAccount, isOther);
  LoginBits::SetBit(kLastAccount, isLast);
  LoginBits::SetBit(kNewAccount, !isLast && !isOther);
}

void ReportLoginSucceeded() {
  Util::DataReport::SetDataReportBit(kSettingsReport, L"dwCountofSetting3", 12);
  ReportSystemLanguage();
}

HRESULT CollectBitReportItems(IReportItemCollector* collector) {
  if (!collector) return E_INVALIDARG;
  const DWORD storage = OpenConfigSection(L"StorageTool").Get(Key<DWORD>{L"@dwStorageReportMisc"});
  const bool value = (storage & 0x300) != 0x200;
  collector->AddItem(DataBag::Create().Set(ReportItem::kIndex, kStorageState).Set(ReportItem::kBitValue, value));
  return S_OK;
}

HRESULT CollectByteReportItems(IReportItemCollector* collector, const PanelUsage& usage) {
  if (!collector) return E_INVALIDARG;
  OSVERSIONINFOW windows{.dwOSVersionInfoSize = sizeof windows};
  GetVersionExW(&windows);

  const std::pair<ItemIndex, DWORD> items[] = {
      {kSavedAccounts, usage.savedAccounts},
      {kWindowsMajor, windows.dwMajorVersion},
      {kWindowsMinor, windows.dwMinorVersion},
      {kStatus, usage.status},
      {kRememberChoice, ChoiceValue(usage.rememberPwd)},
      {kAutoLoginChoice, ChoiceValue(usage.autoLogin)},
  };
  for (const auto& [index, value] : items) {
    collector->AddItem(DataBag::Create().Set(ReportItem::kIndex, index).Set(ReportItem::kByteValue, LOBYTE(value)));
  }
  return S_OK;
}
