#include <basekit/url.h>

#include <basekit/contact.h>
#include <basekit/version.h>
#include <sharekit/log.h>
#include <sharekit/string_bundle.h>
#include <shellapi.h>

#include <algorithm>

namespace {

Util::URL::Opener g_opener;

// The shell puts the address on the browser's command line, where a blank or a quote would begin a new argument.
bool IsWebAddress(std::wstring_view address) {
  const CZvStringW lower = ToLower(address);
  return (lower.starts_with(L"http://") || lower.starts_with(L"https://")) &&
         std::ranges::none_of(address, [](wchar_t c) { return c <= L' ' || c == L'"'; });
}

bool OpenInBrowser(const CZvStringW& address) {
  SHELLEXECUTEINFOW request{.cbSize = sizeof request,
                            .fMask = SEE_MASK_FLAG_NO_UI,
                            .lpVerb = L"open",
                            .lpFile = address.c_str(),
                            .nShow = SW_SHOWNORMAL};
  return ShellExecuteExW(&request);
}

}  // namespace

CFmtString Util::URL::GetSignFmt() {
  CFmtString format;
  format.PropertyStr(L"CLIENTVER", Format(L"%u.%u", Version::GetMajorVer(), Version::GetMinorVer()))
      .PropertyDWord(L"LANG", NLS::GetLCID())
      .PropertyDWord(L"UIN", Contact::GetSelfUin());
  return format;
}

bool Util::URL::OpenUrlInIM(std::wstring_view address, int level, std::wstring_view source) {
  if (!IsWebAddress(address)) {
    ZvLog::Write(L"Url", L"refused an address that is not a web page's");
    return false;
  }
  const CZvStringW page(address);
  ZvLog::Write(L"Url", Format(L"open %s level:%d source:%s", page, level, CZvStringW(source)));
  return g_opener ? g_opener(page) : OpenInBrowser(page);
}

void Util::URL::SetOpener(Opener opener) { g_opener = std::move(opener); }
