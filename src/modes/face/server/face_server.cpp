#include "modes/face/server/face_server.h"

#include "modes/face/account_store.h"
#include "modes/face/face_events.h"
#include "modes/face/server/package.h"
#include "services/log.h"
#include "services/resources.h"

namespace {

constexpr Key<DWORD> kUserData{L"userData"};
constexpr wchar_t kOverlongCaption[] = L"测试到数据包长度错误，请联系开发";

}  // namespace

bool FaceServer::SendCaptureDataToServer(const CZvStringW& account, std::span<const FaceCaptureRecord> records) {
  return Send(FaceRequestType::Bind, account, records, L"CFaceSigndeck::SendCaptureDataToServer");
}

bool FaceServer::SendDetectDataToServer(const CZvStringW& account, const FaceCaptureRecord& record) {
  return Send(FaceRequestType::Detect, account, {&record, 1}, L"CFaceSigndeck::SendDetectDataToServer");
}

bool FaceServer::SendAccountRequestToServer(const CZvStringW& account) {
  if (account.empty()) return false;
  LoadVisagepak();  // No renderer need have run before an account is deleted.
  return Send(FaceRequestType::Unbind, account, {}, nullptr);
}

void FaceServer::CancelCurrentTransfer() {
  if (m_current) m_current->CancelDownload();
}

void FaceServer::AbandonAll() {
  m_current = nullptr;
  m_transfers.clear();
}

bool FaceServer::Send(FaceRequestType type, const CZvStringW& account, std::span<const FaceCaptureRecord> records,
                      LPCWSTR overlongText) {
  const auto header = MakeFacePackageHeader(account, GetFaceLoginGuid());
  if (!header) return false;

  const FacePackage package = BuildFacePackage(GetVisagepak(), type, *header, records);
  if (package.overlong && overlongText) MessageBoxW(nullptr, overlongText, kOverlongCaption, MB_OK);
  if (package.bytes.empty()) return false;
  PostFacePackage(package.bytes, type);
  return true;
}

void FaceServer::PostFacePackage(ByteSpan body, FaceRequestType type) {
  static const CZvStringW url = LoadPlatformString(L"FaceLogin_postUrl");

  CZvHttpDownload& download = m_transfers.emplace_back();
  m_current = &download;
  download.SetCustomData(DataBag::Create().Set(kUserData, static_cast<DWORD>(type)));
  Util::Network::InitNetwork();
  download.SetUIInterface(this);
  download.SetEventMask(HttpEvent::kAll);
  download.AddInfo(L"Content-Type", L"application/octet-stream");
  download.HttpRequestToBuffer(url, CZvHttpDownload::HTTPMETHOD::Post, body);
}

void FaceServer::OnDownloadComplete(CZvHttpDownload* download, HttpResult result) {
  FaceServerReply reply{.result = result, .body = std::string(AsChars(download->GetDownloadedBuffer()))};
  if (const auto type = DataBag(CComQIPtr<IZvData>(download->GetCustomData())).Find(kUserData)) {
    reply.request = static_cast<FaceRequestType>(*type);
  }
  if (result != HttpResult::Success) WriteLog(LogLevel::Progress, kFaceLog, L"ondownload failed:%u", result);

  // Done with first, as the handler may send the next request.
  m_current = nullptr;
  m_transfers.remove_if([&](const CZvHttpDownload& transfer) { return &transfer == download; });
  m_onReply(reply);
}
