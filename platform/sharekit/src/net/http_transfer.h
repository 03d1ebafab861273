// One request over asynchronous WinHTTP. WinHTTP's threads only pass its news on; all decisions are taken on the window
// thread. The transfer outlives its download until WinHTTP has let go of the buffers.
#pragma once

#include <sharekit/handle.h>
#include <sharekit/http_download.h>

#include <winhttp.h>

#include <array>

class CZvHttpDownload::Transfer : public std::enable_shared_from_this<Transfer> {
 public:
  Transfer(CZvHttpDownload& owner, ByteSpan body) : m_owner(&owner), m_body(body) {}

  bool Send(const CZvStringW& url, LPCWSTR verb, const CZvStringW& headers);
  void FailLater(HttpResult result);
  // The owner hears nothing after this.
  void Abandon();

  CZvBuffer TakeReceived() { return std::move(m_received); }

 private:
  static void CloseInternet(HINTERNET handle) { WinHttpCloseHandle(handle); }
  using UniqueInternet = UniqueResource<HINTERNET, CloseInternet>;

  static void CALLBACK OnStatus(HINTERNET, DWORD_PTR context, DWORD status, void* info, DWORD size) noexcept;

  bool Open(const CZvStringW& url, LPCWSTR verb);
  void Post(std::function<void()> step);
  void Advance(DWORD status, DWORD size);
  void OnHeaders();
  void OnData(DWORD size);
  void ReadMore();
  DWORD NumericHeader(DWORD header) const;

  const ThreadDispatcher m_dispatcher;
  CZvHttpDownload* m_owner;
  std::shared_ptr<Transfer> m_heldByWinHttp;
  UniqueInternet m_session, m_connection, m_request;

  const CZvBuffer m_body;
  std::array<BYTE, 32 * 1024> m_chunk;
  CZvBuffer m_received;
  size_t m_announcedSize = 0;
};
