#include "services/logo/login_logo.h"

#include <sharekit/file.h>
#include <sharekit/fmt_string.h>

#include "services/bus_events.h"
#include "services/client_version.h"
#include "services/logo/logo_cache.h"
#include "services/logo/logo_choice.h"
#include "services/resources.h"

namespace {

constexpr WORD kHighestVipLevel = 11;

enum class DefaultLogoId : DWORD { Logining = 3, LoginingVip = 4, VipPrompt = 5 };

bool IsKnownLogoSkin(std::wstring_view skin) {
  using namespace LogoSkin;
  return skin == kMini2012 || skin == kStandard2011 || skin == kLoginingTop || skin == kLoginingMid ||
         skin == kMini2013;
}

bool CanShow(const DataBag& entry, std::wstring_view skin) {
  if (skin == LogoSkin::kLoginingMid) return !entry.Get(LogoEntry::kPrompt).empty();
  return FS::IsFileExist(GetLogoImagePath(entry)) ||
         (skin == LogoSkin::kMini2013 && FS::IsFileExist(GetLogoFlashPath(entry)));
}

void ReportShown(std::wstring_view skin) {
  if (skin == LogoSkin::kMini2012 || skin == LogoSkin::kStandard2011) FireReport(LogoShownReportId);
  if (skin == LogoSkin::kLoginingTop) FireReport(LoginingLogoShownReportId);
}

// An entry with all its keys, for the caller to fill in.
DataBag BuildLogoRecord(DefaultLogoId id) {
  using namespace LogoEntry;
  const DataBag record = DataBag::Create();
  for (const auto key : {kId, kTimeStamp, kDownloadUrl, kFilePath, kHashCode, kStartTime, kEndTime, kPrompt, kLogoTip,
                         kLinkUrl, kDownloadUrlForFlash, kFilePathForFlash, kHashCodeForFlash}) {
    record.Set(key, L"");
  }
  return record.Set(kId, Format(L"%lu", id)).Set(kTimeStamp, L"1").Set(kStartTime, L"0").Set(kEndTime, L"0");
}

DataBag BuildVipRecord(DefaultLogoId id) {
  return BuildLogoRecord(id).Set(LogoEntry::kLinkUrl, LoadPlatformString(L"LoginLogo_VipLink"));
}

CZvStringW FormatVipPrompt(WORD level) {
  const CZvStringW name = level <= kHighestVipLevel ? Format(L"VIP%u", level) : L"";
  return CFmtString().PropertyStr(L"VIPLEVEL", name).DoFormat(LoadPlatformString(L"NewThreadSigndeck_Logining_Vip"));
}

}  // namespace

STDMETHODIMP CNewLoginLogo::Initialize() {
  m_downloader.SetUIInterface(this);
  m_downloader.SetUseUtf8Head(true);
  return S_OK;
}

STDMETHODIMP CNewLoginLogo::SetVipFlag(DWORD flag) {
  m_isVip = flag != 0;
  return S_OK;
}

STDMETHODIMP CNewLoginLogo::SetVipLevel(WORD level) {
  m_vipLevel = level;
  return S_OK;
}

STDMETHODIMP CNewLoginLogo::RunLogo(BSTR skin, IZvData** logo) {
  if (!logo || !IsKnownLogoSkin(AsView(skin))) return E_INVALIDARG;
  DataBag chosen = FindAnnouncedLogo(skin);
  if (chosen) {
    ReportShown(skin);
  } else {
    chosen = ShowDefaultLogo(skin);
  }
  chosen.CopyTo(logo);
  return chosen ? S_OK : E_FAIL;
}

void CNewLoginLogo::SetLogoLists(LogoLists lists) {
  m_lists = std::move(lists);
  StartNextDownload();
}

DataBag CNewLoginLogo::FindAnnouncedLogo(std::wstring_view skin) const {
  const auto id = FindPlaceId(FindLogoGroup(m_lists.groups, GetClientVersionNumber(), m_isVip), skin);
  const DataBag entry = id ? GetLogoEntry(m_lists.entries, *id, GetTodayNumber()) : DataBag();
  return CanShow(entry, skin) ? entry : DataBag();
}

DataBag CNewLoginLogo::ShowDefaultLogo(std::wstring_view skin) const {
  using enum DefaultLogoId;
  if (skin == LogoSkin::kLoginingTop) {
    return m_isVip ? BuildVipRecord(LoginingVip).Set(LogoEntry::kFilePath, GetDefaultLogoFolder() + L"Logining_Vip.gif")
                   : BuildLogoRecord(Logining).Set(LogoEntry::kFilePath, GetDefaultLogoFolder() + L"Logining.gif");
  }
  if (skin == LogoSkin::kLoginingMid && m_isVip && m_vipLevel > 0) {
    return BuildVipRecord(VipPrompt).Set(LogoEntry::kPrompt, FormatVipPrompt(m_vipLevel));
  }
  return {};
}
