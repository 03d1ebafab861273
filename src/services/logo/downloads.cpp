// The chain of downloads of CNewLoginLogo.

#include <sharekit/convert.h>
#include <sharekit/file_hash.h>

#include "services/logo/login_logo.h"
#include "services/logo/logo_cache.h"
#include "services/reports/data_report_mgr.h"

namespace {

using enum DownloadTaskFlag;
using LogoDownloadTask::kFlag;

bool CanPlayFlash() {
  const auto check = CreatePlatformObject<IFlashCheck>();
  return check && SUCCEEDED(check->CheckFlash());
}

}  // namespace

void CNewLoginLogo::StartNextDownload() {
  const DataArray& tasks = m_lists.tasks;
  for (UINT index = 0; !m_busy && index < tasks.Count();) {
    const DataBag task = tasks.At(index);
    const auto flag = task.Find(kFlag);
    const CZvStringW imageUrl = task.Get(LogoEntry::kDownloadUrl);
    const CZvStringW flashUrl = task.Get(LogoEntry::kDownloadUrlForFlash);

    if (flag == Nothing && !imageUrl.empty()) {
      if (!StartDownload(task, Image, imageUrl)) task.Set(kFlag, Flash);
    } else if (flag == Nothing || (flag == Image && !flashUrl.empty())) {
      if (!StartDownload(task, Flash, flashUrl) && SUCCEEDED(tasks->RemoveAt(index))) continue;
    }
    ++index;
  }
}

bool CNewLoginLogo::StartDownload(const DataBag& task, DownloadTaskFlag file, const CZvStringW& url) {
  m_busy = m_downloader.Download(url);
  if (!m_busy) return false;
  task.Set(kFlag, file);
  WriteLogoLog(L"Download Task: %s", url);
  return true;
}

void CNewLoginLogo::OnLogoDownloadComplete(HttpResult result) {
  m_busy = false;
  if (result != HttpResult::Success) {
    WriteLogoLog(L"Download Result: %s", L"Failed!");
    return StartNextDownload();
  }
  const auto hash = Util::FS::GetFileHash(m_downloader.GetDownloadedFilePath());
  if (!hash) return;

  const CZvStringW hex = Util::Encode::Encode16(*hash);
  const DataArray tasks = m_lists.tasks;
  CZvStringW keptAt;
  for (UINT index = 0; index < tasks.Count();) {
    if (!KeepDownloadedFile(tasks.At(index), hex, keptAt) || FAILED(tasks->RemoveAt(index))) ++index;
  }
  StartNextDownload();
}

bool CNewLoginLogo::KeepDownloadedFile(const DataBag& task, const CZvStringW& hash, CZvStringW& keptAt) {
  const auto keep = [&](const CZvStringW& path) {
    if (path == keptAt) return true;
    if (!m_downloader.MoveDownloadFile(path, /*replace=*/true)) return false;
    keptAt = path;
    return true;
  };
  const auto flag = task.Find(kFlag);
  if (flag == Image && task.Get(LogoEntry::kHashCode) == hash && keep(GetLogoImagePath(task))) {
    const bool done = task.Get(LogoEntry::kHashCodeForFlash).empty() || !CanPlayFlash();
    if (const auto reports = QueryDataReportMgr()) reports->BannerDownloaded();
    WriteLogoLog(L"Image Download Result: %s", L"Succeed!");
    return done;
  }
  if (flag == Flash && task.Get(LogoEntry::kHashCodeForFlash) == hash && keep(GetLogoFlashPath(task))) {
    WriteLogoLog(L"Flash Download Result: %s", L"Succeed!");
    return true;
  }
  return false;
}
