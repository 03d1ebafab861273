/*
 * Shows a downloaded page as rich text. Navigate puts up a loading text and starts the download,
 * and OnDownloadComplete replaces that text with the parsed page or a failure page. A followed
 * link either calls a registered method through InvokeExternal or is resolved against m_url and
 * goes back to Navigate.
 */
#include "controls/web.h"

#include <sharekit/convert.h>
#include <sharekit/string_bundle.h>
#include <shlwapi.h>

#include <algorithm>

#include "text/html.h"

namespace wk {
namespace {

constexpr size_t kLongestPage = 64 * 1024;
constexpr DWORD kLongestUrl = 2084;

// The method that an address calls; nothing for the address of a page.
std::optional<std::wstring> CalledMethod(std::wstring_view address) {
  for (const std::wstring_view call : {L"javascript:external.", L"javascript:window.external."}) {
    // "javascript:external.Close(1)" gives "Close"; the arguments are dropped. Without a bracket,
    // the rest of the address is the name.
    if (address.starts_with(call)) return std::wstring(address.substr(call.size(), address.find(L'(') - call.size()));
  }
  return std::nullopt;
}

std::wstring Resolve(const std::wstring& base, const std::wstring& address) {
  wchar_t url[kLongestUrl];
  DWORD length = kLongestUrl;
  return SUCCEEDED(UrlCombineW(base.c_str(), address.c_str(), url, &length, 0)) ? url : L"";
}

}  // namespace

STDMETHODIMP Web::Navigate(LPCWSTR url) {
  if (!IsOpen()) return E_FAIL;
  m_url = AsView(url);
  SetContent({ZvStringBundle::LoadStringW(L"platform:Web_Loading")});
  // emplace destroys the previous download object before it makes the new one, so there is one at
  // a time.
  m_download.emplace().SetUIInterface(this);
  return m_download->HttpRequestToBuffer(m_url, CZvHttpDownload::HTTPMETHOD::Get, {}) ? S_OK : E_FAIL;
}

STDMETHODIMP Web::RegisterExternalMethods(const LPCWSTR* names, UINT count, BOOL ignoreCase) {
  if (!names) return E_POINTER;
  for (const LPCWSTR name : std::span(names, count))
    m_methods.push_back({std::wstring(AsView(name)), ignoreCase != FALSE});
  return S_OK;
}

STDMETHODIMP Web::InvokeExternal(LPCWSTR method, VARIANT* arguments, UINT count, VARIANT* result) {
  const auto matches = [name = AsView(method)](const Method& known) {
    return known.ignoreCase ? EqualsNoCase(known.name, name) : known.name == name;
  };
  // The local reference keeps the handler alive through the call, even if the call closes the
  // control and OnClosing resets m_handler.
  const CComPtr<IWkWebExternalHandler> handler = m_handler;
  if (!handler || std::ranges::none_of(m_methods, matches)) return DISP_E_UNKNOWNNAME;
  DISPPARAMS parameters{arguments, nullptr, count, 0};
  return handler->OnExternalCall(method, &parameters, result);
}

void Web::OnLink(const TextSpan& link) {
  if (const auto method = CalledMethod(link.label)) {
    VARIANT result{};
    InvokeExternal(method->c_str(), nullptr, 0, &result);
    // Releases whatever the handler returned, since a link has no use for a result.
    VariantClear(&result);
  } else if (!link.label.starts_with(L"javascript:")) {
    // Other script addresses match neither branch and do nothing.
    Navigate(Resolve(m_url, link.label).c_str());
  }
}

void Web::OnClosing() {
  m_download.reset();
  m_handler.Reset();
}

void Web::OnDownloadComplete(CZvHttpDownload* download, HttpResult result) {
  if (result == HttpResult::Success) {
    // Only the first 64 * 1024 = 65536 bytes are converted and parsed, which bounds the layout
    // work for a long page.
    SetContent(ParseHtml(Util::Convert::Utf8ToWS(AsChars(download->GetDownloadedBuffer()).substr(0, kLongestPage))));
  } else {
    SetContent(ParseHtml(ZvStringBundle::LoadStringW(L"platform:Web_FailurePage")));
  }
  if (Focusable()) Focus();
}

}  // namespace wk
