#include "services/logo/logo_cache.h"

#include "services/resources.h"

namespace {

CZvStringW LanguageFolder() { return Format(L"LogoFile\\%lu\\", NLS::GetLCID()); }

CZvStringW CachePath(const CZvStringW& hash) {
  if (hash.empty() || hash.find_first_not_of(L"0123456789abcdefABCDEF") != hash.npos) return {};
  return GetLogoCacheFolder() + hash;
}

}  // namespace

CZvStringW GetLogoCacheFolder() { return GetGlobalSysMiscPath() + LanguageFolder(); }
CZvStringW GetDefaultLogoFolder() { return GetMiscPath() + L"Signdeck\\" + LanguageFolder(); }

CZvStringW GetLogoImagePath(const DataBag& logo) { return CachePath(logo.Get(LogoEntry::kHashCode)); }
CZvStringW GetLogoFlashPath(const DataBag& logo) { return CachePath(logo.Get(LogoEntry::kHashCodeForFlash)); }
