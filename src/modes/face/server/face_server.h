// The panel's requests to the face server. Those that are still running end silently with this object.
#pragma once

#include <sharekit/http_download.h>

#include <list>

#include "modes/face/capture_record.h"

struct FaceServerReply {
  std::optional<FaceRequestType> request;
  HttpResult result;
  std::string body;
};

class FaceServer final : private CZvHttpDownloadSink {
 public:
  using ReplyHandler = std::function<void(const FaceServerReply&)>;

  explicit FaceServer(ReplyHandler onReply) : m_onReply(std::move(onReply)) {}

  // Each is false when no request went out.
  bool SendCaptureDataToServer(const CZvStringW& account, std::span<const FaceCaptureRecord> records);
  bool SendDetectDataToServer(const CZvStringW& account, const FaceCaptureRecord& record);
  bool SendAccountRequestToServer(const CZvStringW& account);

  // From a request until the next reply, whichever request that answers.
  bool HasCurrentTransfer() const { return m_current != nullptr; }
  void CancelCurrentTransfer();
  void AbandonAll();

 private:
  bool Send(FaceRequestType type, const CZvStringW& account, std::span<const FaceCaptureRecord> records,
            LPCWSTR overlongText);
  void PostFacePackage(ByteSpan body, FaceRequestType type);
  void OnDownloadComplete(CZvHttpDownload* download, HttpResult result) override;

  ReplyHandler m_onReply;
  std::list<CZvHttpDownload> m_transfers;
  CZvHttpDownload* m_current = nullptr;
};
