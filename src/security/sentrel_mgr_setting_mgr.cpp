#include "security/sentrel_mgr_setting_mgr.h"

#include <basekit/contact.h>
#include <basekit/server_control.h>
#include <fwutil/data_report_url.h>
#include <sharekit/computer_id.h>
#include <signdeck/sentrel_mgr.h>

#include <array>
#include <bit>

#include "services/client_version.h"
#include "services/config.h"
#include "services/log.h"

namespace {

constexpr wchar_t kSection[] = L"SentrelMgrInstaller_Domain";

constexpr ConfigNode kSettings{kSection, L"SentrelMgrInstaller_Setting"};
constexpr Key<DWORD> kEnable{L"Signdeck_Enable"};
constexpr Key<DWORD> kWeakLogic{L"Signdeck_WeakLogic"};
constexpr Key<DataBag> kConfig{L"Signdeck_Config"};
constexpr Key<DWORD> kFailCount{L"Signdeck_FailCount"};

constexpr ConfigNode kDataReport{kSection, L"SentrelMgrInstaller_DataReport"};
// A count for each button, under its number.
constexpr Key<DataBag> kButtonCounts{L"BtnReport"};

constexpr DWORD kLastReportedButton = 12;
constexpr unsigned kButtonReportWantedBit = 155;

// The first three counters are not clicks: they say in what state a process found the product.
enum class InstallReport : DWORD { NotInstalled = 1, Unprotected = 2, Protected = 3 };

bool g_installReportMade = false;

CComPtr<ISentrelMgr> QuerySentrelMgrService() { return QueryPlatformService<ISentrelMgr>(); }

std::optional<InstallReport> InstallReportFor(SentrelSetupStatus setup, SentrelRtpStatus rtp) {
  if (setup == SentrelSetupStatus::NotInstalled) return InstallReport::NotInstalled;
  if (setup != SentrelSetupStatus::Intact) return std::nullopt;
  return rtp == SentrelRtpStatus::InOrder ? InstallReport::Protected : InstallReport::Unprotected;
}

CZvStringW CounterName(DWORD button) { return Format(L"%lu", button); }

void Increase(const DataBag& bag, Key<DWORD> counter, DWORD amount) { bag.Set(counter, bag.Get(counter) + amount); }

CZvStringW FormatButtonReport(const DataBag& counts) {
  const auto machine = std::bit_cast<std::array<UINT64, 2>>(CComputerIDGenerator::GenerateEx());
  CZvStringW text =
      Format(L"%lu,%u,%I64u,%I64u", Util::Contact::GetSelfUin(), GetClientVersionNumber(), machine[0], machine[1]);
  for (DWORD button = 1; button <= kLastReportedButton; ++button) {
    text += Format(L",%lu", counts.Get(Key<DWORD>{CounterName(button).c_str()}));
  }
  return text;
}

}  // namespace

CSentrelMgrSettingMgr::CSentrelMgrSettingMgr() {
  m_download.SetUIInterface(this);
  m_download.SetEventMask(HttpEvent::kProgress | HttpEvent::kError);
}

CSentrelMgrSettingMgr::~CSentrelMgrSettingMgr() {
  m_download.SetUIInterface(nullptr);
  m_download.CancelDownload();
}

STDMETHODIMP CSentrelMgrSettingMgr::GetSigndeckEnable(BOOL* promote) {
  if (!promote) return E_INVALIDARG;
  const DataBag settings = kSettings.Open();
  const DWORD enable = settings.Get(kEnable, 1);
  const DWORD weakLogic = settings.Get(kWeakLogic, 0);

  auto setup = SentrelSetupStatus::Intact;
  auto rtp = SentrelRtpStatus::InOrder;
  if (const auto product = QuerySentrelMgrService()) {
    product->GetSetupStatus(&setup, /*verifySignatures=*/FALSE);
    product->GetRtpRunStatus(&rtp);
    const auto report = std::exchange(g_installReportMade, true) ? std::nullopt : InstallReportFor(setup, rtp);
    if (report) AddButtonReport(static_cast<DWORD>(*report));
  }

  WriteLog(LogLevel::Detail, L"SentrelMgr",
           L"bUseSigndeckEnable[%d], uSetupStatus[%u], uRtpRunStatus[%u], bUseSigndeckWeakLogic[%d]", enable, setup,
           rtp, weakLogic);
  *promote = enable && weakLogic && setup == SentrelSetupStatus::Intact && rtp == SentrelRtpStatus::NotInOrder;
  return S_OK;
}

STDMETHODIMP CSentrelMgrSettingMgr::GetSigndeckConfig(IUnknown** config) {
  return config ? kSettings.Open().Get(kConfig).CopyTo(config) : E_INVALIDARG;
}

STDMETHODIMP CSentrelMgrSettingMgr::AddFailCount(DWORD delta) {
  Increase(kSettings.OpenOrCreate(), kFailCount, delta);
  return S_OK;
}

STDMETHODIMP CSentrelMgrSettingMgr::AddButtonReport(DWORD button) {
  Increase(kDataReport.OpenOrCreate().CreateChild(kButtonCounts.name), {CounterName(button).c_str()}, 1);
  return S_OK;
}

STDMETHODIMP CSentrelMgrSettingMgr::SendButtonReport() {
  const DataBag node = kDataReport.Open();
  const DataBag counts = node.Get(kButtonCounts);
  // Counting starts afresh whatever becomes of the report.
  node.Remove(kButtonCounts);
  if (!counts || !Util::Misc::IsServerControlBitOn(kButtonReportWantedBit)) return S_OK;

  m_download.AddInfo(L"Version", L"1");
  m_download.AddInfo(L"MODULE_ID", L"613");
  m_download.AddInfo(L"COMM", FormatButtonReport(counts));
  m_download.Download(Util::Misc::GetHttpDataReportURL());
  return S_OK;
}
