#include "host/qr/qr_service.h"

#include <sharekit/convert.h>
#include <sharekit/crypto.h>
#include <sharekit/file.h>
#include <sharekit/log.h>
#include <signdeck/account_service.h>

#include "host/core/texts.h"
#include "host/qr/phone_pages.h"
#include "host/qr/qr_picture.h"

namespace host {
namespace {

using Util::Convert::Utf8FromWS;
using Util::Convert::Utf8ToWS;

constexpr char kPathPrefix[] = "/qr/";
constexpr size_t kTokenSize = 16;
constexpr size_t kTicketSize = 32;
constexpr int kPictureSide = 132;
constexpr ZvClock::duration kCodeLife = 2min;

void Log(std::wstring_view text) { ZvLog::Write(L"QRLogin", text); }

CZvBuffer ReadPicture(std::wstring_view path) { return FS::ReadAll(path).value_or(CZvBuffer()); }

}  // namespace

QrService::QrService(LoopbackServer& site) : m_site(site) {
  site.Route(std::string(kPathPrefix) + '*', std::bind_front(&QrService::AnswerPhone, this));
}

STDMETHODIMP QrService::Start(ISSOQRCallback* callback) {
  if (!callback) return E_INVALIDARG;
  Cancel();
  const CZvBuffer token = Util::Crypto::RandomBytes(kTokenSize);
  if (m_site.Port() == 0 || token.IsEmpty()) return E_FAIL;

  m_callback = callback;
  m_expiry.SetTimeout(kCodeLife, [this] { OnExpired(); });
  const std::lock_guard lock(m_codeMutex);
  m_code = std::make_shared<Code>(kPathPrefix + Utf8FromWS(Util::Encode::Encode16(token)));
  PostForCurrentCode([this] {
    const CZvBuffer logo = ReadPicture(L"platformres:QRLogin\\phone.png");
    const CZvBuffer picture = DrawQrCode(Utf8FromWS(GetAddress()), kPictureSide);
    const CZvBuffer guide = ReadPicture(L"platformres:QRLogin\\guide.png");
    Report(QRLoginEventId::TitleLogo, DataBag::Create().Set(SSOQREventData::kTitleLogo, logo));
    Report(QRLoginEventId::NewCode, DataBag::Create().Set(SSOQREventData::kPicture, picture));
    Report(QRLoginEventId::GuidePicture, DataBag::Create()
                                             .Set(SSOQREventData::kGuidePicture, guide)
                                             .Set(SSOQREventData::kGuideUrl, LoadText(L"HostQR_GuideUrl")));
    Log(L"code shown");
  });
  return S_OK;
}

STDMETHODIMP QrService::Cancel() {
  m_expiry.Stop();
  m_callback = nullptr;
  m_ticket = {};
  const std::lock_guard lock(m_codeMutex);
  m_code.reset();
  return S_OK;
}

bool QrService::RedeemTicket(const DirectoryAccount& account, ByteSpan ticket) {
  const CZvBuffer issued = std::exchange(m_ticket, {});
  return !issued.IsEmpty() && account.uin == m_ticketUin && issued == CZvBuffer(ticket);
}

CZvStringW QrService::GetAddress() const {
  const std::lock_guard lock(m_codeMutex);
  return m_code && !m_code->path.empty() ? m_site.Url(Utf8ToWS(m_code->path)) : CZvStringW();
}

HttpResponse QrService::AnswerPhone(const HttpRequest& request) {
  const std::lock_guard lock(m_codeMutex);
  if (!m_code || request.path != m_code->path) return CodeRefusedPage();

  if (request.method != "POST") {
    PostForCurrentCode([this] {
      Report(QRLoginEventId::ScanState, DataBag::Create()
                                            .Set(SSOQREventData::kScanState, QRScanState::Scanned)
                                            .Set(SSOQREventData::kScanText, LoadText(L"HostQR_Scanned")));
    });
    return AccountChoicePage(LoadDirectory());
  }

  const CZvStringW text = Utf8ToWS(request.Parameter("account"));
  const auto account = FindDirectoryAccount(text);
  if (!account) return UnknownAccountPage();
  m_code->path.clear();
  PostForCurrentCode([this, account, text] { OnConfirmed(*account, text); });
  return ConfirmedPage();
}

// The caller holds the code's mutex. Codes are dropped on the window thread, so one that is there means that the
// service is there too.
void QrService::PostForCurrentCode(std::function<void()> task) const {
  m_windowThread.Post([code = std::weak_ptr(m_code), task = std::move(task)] {
    if (!code.expired()) task();
  });
}

void QrService::OnConfirmed(const DirectoryAccount& account, const CZvStringW& text) {
  m_expiry.Stop();
  m_ticketUin = account.uin;
  m_ticket = Util::Crypto::RandomBytes(kTicketSize);
  Log(L"confirmed for " + text);
  Report(QRLoginEventId::Succeeded, DataBag::Create()
                                        .Set(SSOQREventData::kUin, account.uin)
                                        .Set(SSOQREventData::kAccount, text)
                                        .Set(SSOQREventData::kOnlineStatus, kStatusOnline)
                                        .Set(SSOQREventData::kTicket, m_ticket));
}

void QrService::OnExpired() {
  {
    const std::lock_guard lock(m_codeMutex);
    m_code.reset();
  }
  Log(L"code expired");
  Report(QRLoginEventId::Failed, DataBag::Create().Set(SSOQREventData::kErrorCode, kQRErrorExpired));
}

void QrService::Report(QRLoginEventId id, const DataBag& event) const {
  if (const auto callback = m_callback) callback->OnEvent(id, event);
}

}  // namespace host
