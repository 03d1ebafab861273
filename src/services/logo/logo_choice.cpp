#include "services/logo/logo_choice.h"

#include <sharekit/convert.h>
#include <sharekit/file.h>

#include "services/logo/logo_cache.h"

namespace {

constexpr uint64_t kMaxLogoSize = 200 * 1024;

enum class LogoDates { Unreadable, NotYet, InWindow, Expired };

std::optional<DWORD> Number(const DataBag& bag, Key<CZvStringW> key) {
  return Util::Convert::StringToDWord(bag.Get(key));
}

bool CoversVersion(const DataBag& group, WORD version) {
  using namespace LogoGroup;
  if (!group.Find(kVerMin) || !group.Find(kVerMax)) return true;
  return Number(group, kVerMin).value_or(0) <= version && version <= Number(group, kVerMax).value_or(0);
}

LogoDates CheckLogoDates(const DataBag& entry, DWORD today) {
  const auto start = Number(entry, LogoEntry::kStartTime);
  const auto end = Number(entry, LogoEntry::kEndTime);
  if (!start || !end) return LogoDates::Unreadable;
  if (today >= *end) return LogoDates::Expired;
  return today >= *start ? LogoDates::InWindow : LogoDates::NotYet;
}

void DeleteCachedFile(const CZvStringW& path) {
  if (FS::IsFileExist(path) && FS::DeleteFileW(path)) WriteLogoLog(L"Delete File Name: %s", path);
}

void OfferCachedFile(const DataBag& entry, Key<CZvStringW> key, const CZvStringW& path) {
  if (FS::IsFileExist(path) && FS::GetFileSize(path).value_or(0) <= kMaxLogoSize) entry.Set(key, path);
}

}  // namespace

DataArray FindLogoGroup(const DataArray& groups, WORD clientVersion, bool isVip) {
  for (const DataBag& group : groups.Bags()) {
    if (CoversVersion(group, clientVersion) && group.Get(LogoGroup::kVasFlag) == (isVip ? L"YuvoVip" : L"Normal")) {
      return group.Get(LogoGroup::kPlace);
    }
  }
  return {};
}

std::optional<DWORD> FindPlaceId(const DataArray& places, std::wstring_view skin) {
  for (const DataBag& place : places.Bags()) {
    if (place.Get(LogoPlace::kName) == skin) return Number(place, LogoPlace::kId);
  }
  return std::nullopt;
}

DWORD GetTodayNumber() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return (now.wYear * 100 + now.wMonth) * 100 + now.wDay;
}

DataBag GetLogoEntry(const DataArray& entries, DWORD id, DWORD today) {
  for (const DataBag& entry : entries.Bags()) {
    if (Number(entry, LogoEntry::kId) != id) continue;
    const LogoDates dates = CheckLogoDates(entry, today);
    if (dates == LogoDates::Expired) {
      DeleteCachedFile(GetLogoImagePath(entry));
      DeleteCachedFile(GetLogoFlashPath(entry));
    } else if (dates == LogoDates::InWindow) {
      OfferCachedFile(entry, LogoEntry::kFilePath, GetLogoImagePath(entry));
      OfferCachedFile(entry, LogoEntry::kFilePathForFlash, GetLogoFlashPath(entry));
      return entry;
    }
  }
  return {};
}
