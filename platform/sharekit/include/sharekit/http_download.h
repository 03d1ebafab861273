// HTTP transfers that never block. A CZvHttpDownload runs one transfer at a time, belongs to the window thread that
// made it, and reports through that thread's message loop.
#pragma once

#include <sharekit/buffer.h>
#include <sharekit/network.h>
#include <sharekit/string.h>
#include <sharekit/timer.h>

#include <memory>

class CZvHttpDownload;

enum class HttpResult : DWORD {
  Success = 0,
  BadRequest = 1,
  NetworkError = 2,
  BadStatus = 3,  // The server's answer was not 2xx.
  CannotStore = 4,
  TimedOut = 5,
  Cancelled = 6,
};

// The bits of the event mask, one for each optional notification.
namespace HttpEvent {
inline constexpr DWORD kConnecting = 1;
inline constexpr DWORD kConnected = 2;
inline constexpr DWORD kDownloadStart = 4;
inline constexpr DWORD kProgress = 8;
inline constexpr DWORD kRedirected = 16;
inline constexpr DWORD kError = 32;
inline constexpr DWORD kAll = 63;
}  // namespace HttpEvent

class CZvHttpDownloadSink {
 public:
  virtual ~CZvHttpDownloadSink() = default;

  virtual void OnConnecting(CZvHttpDownload*) {}
  virtual void OnConnected(CZvHttpDownload*) {}
  virtual void OnDownloadStart(CZvHttpDownload*) {}
  // The total is 0 when the server does not announce it.
  virtual void OnProgress(CZvHttpDownload*, size_t /*received*/, size_t /*total*/) {}
  // Comes once for every transfer, whatever the mask. Only here may the download be destroyed or started again.
  virtual void OnDownloadComplete(CZvHttpDownload*, HttpResult) {}
  virtual void OnRedirected(CZvHttpDownload*, const CZvStringW& /*url*/) {}
  virtual void OnError(CZvHttpDownload*, HttpResult) {}
};

class SHAREKIT_API CZvHttpDownload {
 public:
  enum class HTTPMETHOD { Get = 0, Post = 1 };

  // A transfer that makes no progress for this long ends with HttpResult::TimedOut.
  static constexpr ZvClock::duration kTimeout = 30s;

  CZvHttpDownload() = default;
  CZvHttpDownload(const CZvHttpDownload&) = delete;
  CZvHttpDownload& operator=(const CZvHttpDownload&) = delete;
  // Ends a running transfer without a notification.
  ~CZvHttpDownload();

  void SetUIInterface(CZvHttpDownloadSink* sink) { m_sink = sink; }
  void SetEventMask(DWORD mask) { m_eventMask = mask; }
  // Escapes the address as UTF-8 rather than in the system's code page.
  void SetUseUtf8Head(bool use) { m_codePage = use ? CP_UTF8 : CP_ACP; }
  void SetCustomData(IUnknown* data) { m_customData = data; }
  CComPtr<IUnknown> GetCustomData() const { return m_customData; }

  // A field for the next transfer: a query parameter of a GET, a header of a POST. A name given again is replaced.
  void AddInfo(std::wstring_view name, std::wstring_view value);

  // Fetches into a temporary file. False, and no notification follows, for a bad address or while a transfer runs.
  bool Download(std::wstring_view url);
  // Fetches into memory; the body is copied. False only while a transfer runs: every other failure is notified.
  bool HttpRequestToBuffer(std::wstring_view url, HTTPMETHOD method, ByteSpan body);
  // A running transfer reports HttpResult::Cancelled before this returns.
  void CancelDownload();

  // The outcome of a transfer that succeeded, kept until the next one starts; otherwise empty.
  ByteSpan GetDownloadedBuffer() const { return m_received; }
  const CZvStringW& GetDownloadedFilePath() const { return m_file; }
  // Keeps the temporary file under another name, whose folder is made.
  bool MoveDownloadFile(std::wstring_view path, bool replace);

 private:
  class Transfer;

  bool Start(std::wstring_view url, HTTPMETHOD method, ByteSpan body);
  void RestartTimeout();
  void Finish(HttpResult result);
  void DropOutcome();
  template <class... Params, class... Args>
  void Notify(DWORD event, void (CZvHttpDownloadSink::*method)(CZvHttpDownload*, Params...), const Args&... args) {
    if (m_sink && (m_eventMask & event)) (m_sink->*method)(this, args...);
  }

  CZvHttpDownloadSink* m_sink = nullptr;
  DWORD m_eventMask = HttpEvent::kAll;
  UINT m_codePage = CP_ACP;
  CComPtr<IUnknown> m_customData;
  std::vector<std::pair<CZvStringW, CZvStringW>> m_fields;

  std::shared_ptr<Transfer> m_transfer;
  ScopedTimer m_timeout;
  bool m_toFile = false;
  CZvBuffer m_received;
  CZvStringW m_file;
};
