// Stands in for a browser: fetches a page over HTTP and shows its text and its links. No script runs, but a link of the
// form "javascript:external.Method()" calls the owner's handler.
#pragma once

#include <sharekit/http_download.h>
#include <wk/web_control.h>

#include "controls/text.h"

namespace wk {

class Web : public Control<IWkWebControl, TextElement>, private CZvHttpDownloadSink {
 public:
  STDMETHODIMP Navigate(LPCWSTR url) override;
  STDMETHODIMP SetExternalHandler(IWkWebExternalHandler* handler) override {
    return ReturnValue(std::addressof(m_handler), handler);
  }
  STDMETHODIMP RegisterExternalMethods(const LPCWSTR* names, UINT count, BOOL ignoreCase) override;
  STDMETHODIMP InvokeExternal(LPCWSTR method, VARIANT* arguments, UINT count, VARIANT* result) override;

 private:
  struct Method {
    std::wstring name;
    bool ignoreCase;
  };

  void OnLink(const TextSpan& link) override;
  void OnClosing() override;
  void OnRedirected(CZvHttpDownload*, const CZvStringW& url) override { m_url = url; }
  void OnDownloadComplete(CZvHttpDownload* download, HttpResult result) override;

  std::wstring m_url;
  std::optional<CZvHttpDownload> m_download;
  std::vector<Method> m_methods;
  CComPtr<IWkWebExternalHandler> m_handler;
};

}  // namespace wk
