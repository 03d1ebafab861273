#include "net/http_transfer.h"

namespace {

// The answer is collected in memory, so a server must not be able to send without end.
constexpr size_t kMaxAnswerSize = 32 * 1024 * 1024;

bool IsLoopback(std::wstring_view host) { return host == L"127.0.0.1" || EqualsNoCase(host, L"localhost"); }

}  // namespace

bool CZvHttpDownload::Transfer::Send(const CZvStringW& url, LPCWSTR verb, const CZvStringW& headers) {
  if (!Open(url, verb)) return false;

  auto context = reinterpret_cast<DWORD_PTR>(this);
  if (!WinHttpSetOption(m_request.Get(), WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context) ||
      WinHttpSetStatusCallback(m_request.Get(), OnStatus, WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS, 0) ==
          WINHTTP_INVALID_STATUS_CALLBACK) {
    return false;
  }
  m_heldByWinHttp = shared_from_this();

  const auto size = static_cast<DWORD>(m_body.GetSize());
  return WinHttpSendRequest(m_request.Get(), headers.empty() ? nullptr : headers.c_str(), headers.size(),
                            const_cast<BYTE*>(m_body.GetData()), size, size, context);
}

bool CZvHttpDownload::Transfer::Open(const CZvStringW& url, LPCWSTR verb) {
  constexpr DWORD kInPlace = ~0u;
  URL_COMPONENTS parts{.dwStructSize = sizeof parts, .dwHostNameLength = kInPlace, .dwUrlPathLength = kInPlace};
  if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts) || parts.dwHostNameLength == 0) return false;
  const CZvStringW host(parts.lpszHostName, parts.dwHostNameLength);
  const CZvStringW path(parts.lpszUrlPath, parts.dwUrlPathLength);

  const DWORD access = IsLoopback(host) ? WINHTTP_ACCESS_TYPE_NO_PROXY : WINHTTP_ACCESS_TYPE_DEFAULT_PROXY;
  m_session = UniqueInternet(WinHttpOpen(L"Yuvo", access, nullptr, nullptr, WINHTTP_FLAG_ASYNC));
  if (!m_session) return false;
  m_connection = UniqueInternet(WinHttpConnect(m_session.Get(), host.c_str(), parts.nPort, 0));
  if (!m_connection) return false;

  const DWORD flags = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
  m_request =
      UniqueInternet(WinHttpOpenRequest(m_connection.Get(), verb, path.c_str(), nullptr, nullptr, nullptr,
                                        flags | WINHTTP_FLAG_ESCAPE_DISABLE | WINHTTP_FLAG_ESCAPE_DISABLE_QUERY));
  return static_cast<bool>(m_request);
}

void CZvHttpDownload::Transfer::FailLater(HttpResult result) {
  Post([this, result] { m_owner->Finish(result); });
}

void CZvHttpDownload::Transfer::Abandon() {
  m_owner = nullptr;
  m_request.Reset();
  m_connection.Reset();
  m_session.Reset();
}

void CZvHttpDownload::Transfer::OnStatus(HINTERNET, DWORD_PTR context, DWORD status, void* info, DWORD size) noexcept {
  auto* const transfer = reinterpret_cast<Transfer*>(context);
  switch (status) {
    case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING: {
      const auto last = std::move(transfer->m_heldByWinHttp);
      break;
    }
    case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR: {
      const bool late = static_cast<WINHTTP_ASYNC_RESULT*>(info)->dwError == ERROR_WINHTTP_TIMEOUT;
      transfer->FailLater(late ? HttpResult::TimedOut : HttpResult::NetworkError);
      break;
    }
    case WINHTTP_CALLBACK_STATUS_REDIRECT:
      transfer->Post([transfer, url = CZvStringW(static_cast<LPCWSTR>(info))] {
        transfer->m_owner->Notify(HttpEvent::kRedirected, &CZvHttpDownloadSink::OnRedirected, url);
      });
      break;
    default: transfer->Post([=] { transfer->Advance(status, size); });
  }
}

void CZvHttpDownload::Transfer::Post(std::function<void()> step) {
  m_dispatcher.Post([self = shared_from_this(), step = std::move(step)] {
    if (self->m_owner) step();
  });
}

void CZvHttpDownload::Transfer::Advance(DWORD status, DWORD size) {
  m_owner->RestartTimeout();
  switch (status) {
    case WINHTTP_CALLBACK_STATUS_CONNECTING_TO_SERVER:
      return m_owner->Notify(HttpEvent::kConnecting, &CZvHttpDownloadSink::OnConnecting);
    case WINHTTP_CALLBACK_STATUS_CONNECTED_TO_SERVER:
      return m_owner->Notify(HttpEvent::kConnected, &CZvHttpDownloadSink::OnConnected);
    case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
      if (!WinHttpReceiveResponse(m_request.Get(), nullptr)) m_owner->Finish(HttpResult::NetworkError);
      return;
    case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE: return OnHeaders();
    case WINHTTP_CALLBACK_STATUS_READ_COMPLETE: return OnData(size);
  }
}

void CZvHttpDownload::Transfer::OnHeaders() {
  if (NumericHeader(WINHTTP_QUERY_STATUS_CODE) / 100 != 2) return m_owner->Finish(HttpResult::BadStatus);
  m_announcedSize = NumericHeader(WINHTTP_QUERY_CONTENT_LENGTH);
  m_owner->Notify(HttpEvent::kDownloadStart, &CZvHttpDownloadSink::OnDownloadStart);
  ReadMore();
}

void CZvHttpDownload::Transfer::OnData(DWORD size) {
  if (size == 0) {
    // WinHTTP takes a connection that breaks off for the end of the answer.
    return m_owner->Finish(m_received.GetSize() < m_announcedSize ? HttpResult::NetworkError : HttpResult::Success);
  }
  if (m_received.GetSize() + size > kMaxAnswerSize) return m_owner->Finish(HttpResult::CannotStore);

  m_received.Append(AsBytes(m_chunk.data(), size));
  m_owner->Notify(HttpEvent::kProgress, &CZvHttpDownloadSink::OnProgress, m_received.GetSize(), m_announcedSize);
  ReadMore();
}

void CZvHttpDownload::Transfer::ReadMore() {
  // The sink may have cancelled in the notification just before.
  if (m_owner && !WinHttpReadData(m_request.Get(), m_chunk.data(), m_chunk.size(), nullptr)) {
    m_owner->Finish(HttpResult::NetworkError);
  }
}

DWORD CZvHttpDownload::Transfer::NumericHeader(DWORD header) const {
  DWORD value = 0;
  DWORD size = sizeof value;
  WinHttpQueryHeaders(m_request.Get(), header | WINHTTP_QUERY_FLAG_NUMBER, nullptr, &value, &size, nullptr);
  return value;
}
