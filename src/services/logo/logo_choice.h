// Choosing among the announced logos: by client version and membership, then by place, then by date.
#pragma once

#include <signdeck/login_logo.h>

#include <optional>

namespace LogoGroup {
inline constexpr Key<CZvStringW> kVerMin{L"VerMin"};  // Major * 100 + minor; both bounds are included.
inline constexpr Key<CZvStringW> kVerMax{L"VerMax"};
inline constexpr Key<CZvStringW> kVasFlag{L"VasFlag"};  // "YuvoVip" or "Normal".
inline constexpr Key<DataArray> kPlace{L"Place"};
}  // namespace LogoGroup

namespace LogoPlace {
inline constexpr Key<CZvStringW> kName{L"name"};
inline constexpr Key<CZvStringW> kId{L"Id"};
}  // namespace LogoPlace

// The places of the first group that fits.
DataArray FindLogoGroup(const DataArray& groups, WORD clientVersion, bool isVip);

std::optional<DWORD> FindPlaceId(const DataArray& places, std::wstring_view skin);

// Today's local date as YYYYMMDD.
DWORD GetTodayNumber();

// The first entry with this id that is valid today, pointed at its cached files where they are fit to show. The files
// of expired entries met on the way are deleted.
DataBag GetLogoEntry(const DataArray& entries, DWORD id, DWORD today);
