#include <sharekit/http_download.h>

#include <sharekit/convert.h>
#include <sharekit/crypto.h>
#include <sharekit/file.h>

#include "net/http_transfer.h"

namespace {

using Fields = std::vector<std::pair<CZvStringW, CZvStringW>>;

// Percent-encodes the bytes that are not printable ASCII, and those among `reserved`.
CZvStringW Escape(std::wstring_view text, UINT codePage, std::string_view reserved) {
  constexpr size_t kMaxBytesPerUnit = 4;
  std::string bytes(text.size() * kMaxBytesPerUnit, 0);
  bytes.resize(
      WideCharToMultiByte(codePage, 0, text.data(), text.size(), bytes.data(), bytes.size(), nullptr, nullptr));

  CZvStringW escaped;
  for (const char byte : bytes) {
    const bool plain = byte > ' ' && byte <= '~' && reserved.find(byte) == reserved.npos;
    escaped += plain ? CZvStringW(1, byte) : Format(L"%%%02X", static_cast<BYTE>(byte));
  }
  return escaped;
}

CZvStringW RequestUrl(std::wstring_view address, const Fields& query, UINT codePage) {
  constexpr std::string_view kReserved = "%&=+#?";
  CZvStringW url = Escape(address.substr(0, address.find(L'#')), codePage, "");
  for (const auto& [name, value] : query) {
    url += Contains(url, L"?") ? L'&' : L'?';
    url += Escape(name, codePage, kReserved) + L'=' + Escape(value, codePage, kReserved);
  }
  return url;
}

CZvStringW HeaderLines(const Fields& fields) {
  CZvStringW lines;
  for (const auto& [name, value] : fields) {
    const CZvStringW line = name + L": " + value;
    if (line.find_first_of(L"\r\n") == line.npos) lines += line + L"\r\n";
  }
  return lines;
}

// In the profile, so that keeping the file is a rename.
CZvStringW NewTemporaryPath() {
  return FS::ConvertToPureFile(L"GlobalSysMisc:Downloads\\" + Util::Encode::Encode16(Util::Crypto::RandomBytes(8)));
}

}  // namespace

CZvHttpDownload::~CZvHttpDownload() {
  if (m_transfer) m_transfer->Abandon();
  DropOutcome();
}

void CZvHttpDownload::AddInfo(std::wstring_view name, std::wstring_view value) {
  std::erase_if(m_fields, [name](const auto& field) { return field.first == name; });
  m_fields.emplace_back(name, value);
}

bool CZvHttpDownload::Download(std::wstring_view url) {
  if (m_transfer) return false;
  m_toFile = true;
  if (Start(url, HTTPMETHOD::Get, {})) return true;
  m_timeout.Stop();
  std::exchange(m_transfer, nullptr)->Abandon();
  return false;
}

bool CZvHttpDownload::HttpRequestToBuffer(std::wstring_view url, HTTPMETHOD method, ByteSpan body) {
  if (m_transfer) return false;
  m_toFile = false;
  if (!Start(url, method, body)) m_transfer->FailLater(HttpResult::BadRequest);
  return true;
}

void CZvHttpDownload::CancelDownload() {
  if (m_transfer) Finish(HttpResult::Cancelled);
}

bool CZvHttpDownload::MoveDownloadFile(std::wstring_view path, bool replace) {
  const CZvStringW target = FS::ConvertToPureFile(path);
  const DWORD flags = MOVEFILE_COPY_ALLOWED | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  if (m_file.empty() || !FS::CreateDirectoryW(FS::GetParentDirectory(target)) ||
      !MoveFileExW(m_file.c_str(), target.c_str(), flags)) {
    return false;
  }
  m_file.clear();
  return true;
}

bool CZvHttpDownload::Start(std::wstring_view url, HTTPMETHOD method, ByteSpan body) {
  m_transfer = std::make_shared<Transfer>(*this, body);
  DropOutcome();
  RestartTimeout();
  const Fields fields = std::exchange(m_fields, {});
  return method == HTTPMETHOD::Post ? m_transfer->Send(RequestUrl(url, {}, m_codePage), L"POST", HeaderLines(fields))
                                    : m_transfer->Send(RequestUrl(url, fields, m_codePage), L"GET", {});
}

void CZvHttpDownload::RestartTimeout() {
  m_timeout.SetTimeout(kTimeout, [this] { Finish(HttpResult::TimedOut); });
}

void CZvHttpDownload::Finish(HttpResult result) {
  m_timeout.Stop();
  const auto transfer = std::exchange(m_transfer, nullptr);
  transfer->Abandon();

  if (result == HttpResult::Success && m_toFile) {
    const CZvStringW path = NewTemporaryPath();
    if (FS::WriteAtomically(path, transfer->TakeReceived())) {
      m_file = path;
    } else {
      result = HttpResult::CannotStore;
    }
  } else if (result == HttpResult::Success) {
    m_received = transfer->TakeReceived();
  }

  if (result != HttpResult::Success) Notify(HttpEvent::kError, &CZvHttpDownloadSink::OnError, result);
  if (m_sink) m_sink->OnDownloadComplete(this, result);
}

void CZvHttpDownload::DropOutcome() {
  m_received.Clear();
  if (!m_file.empty()) FS::DeleteFileW(std::exchange(m_file, {}));
}
