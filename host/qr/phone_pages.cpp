#include "host/qr/phone_pages.h"

#include <sharekit/convert.h>

#include "host/core/texts.h"

namespace host {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kGone = 410;

CZvStringW Escaped(std::wstring_view text) {
  CZvStringW escaped;
  for (const wchar_t character : text) {
    escaped += Contains(L"<>&\"'", {&character, 1}) ? Format(L"&#%d;", character) : CZvStringW(1, character);
  }
  return escaped;
}

HttpResponse Page(int status, LPCWSTR headingKey, const CZvStringW& content = {}) {
  constexpr wchar_t kPage[] =
      LR"(<!doctype html>
<meta name="viewport" content="width=device-width">
<title>Yuvo</title>
<style>
  body { font: 16px sans-serif; max-width: 22em; margin: 3em auto; color: #1F2D3D }
  button { display: block; width: 100%%; margin: .5em 0; padding: .7em; font: inherit }
</style>
<h2>%s</h2>
%s)";
  return {.status = status, .body = Util::Convert::Utf8FromWS(Format(kPage, Escaped(LoadText(headingKey)), content))};
}

}  // namespace

HttpResponse AccountChoicePage(const std::vector<DirectoryAccount>& accounts) {
  CZvStringW buttons;
  for (const DirectoryAccount& account : accounts) {
    const CZvStringW text = Escaped(account.email.empty() ? std::to_wstring(account.uin) : account.email);
    buttons +=
        Format(L"<button name=\"account\" value=\"%s\">%s (%s)</button>\n", text, Escaped(account.nickName), text);
  }
  return Page(kOk, L"HostQR_Choose", L"<form method=\"post\">\n" + buttons + L"</form>\n");
}

HttpResponse ConfirmedPage() { return Page(kOk, L"HostQR_Confirmed"); }

HttpResponse UnknownAccountPage() { return Page(kBadRequest, L"HostQR_UnknownAccount"); }

HttpResponse CodeRefusedPage() { return Page(kGone, L"HostQR_CodeRefused"); }

}  // namespace host
