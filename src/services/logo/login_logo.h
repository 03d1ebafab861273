// The logos of the login window: fetches the announced ones into the cache, one at a time, and hands out the one that a
// place is to show, or the skin's default.
#pragma once

#include <sharekit/http_download.h>
#include <signdeck/login_logo.h>

#include "services/component.h"

// Which file of a task was asked for last.
enum class DownloadTaskFlag : int { Nothing = 0, Image = 1, Flash = 2 };

// A task also has the two addresses and the two hashes of its LogoEntry.
namespace LogoDownloadTask {
inline constexpr Key<DownloadTaskFlag> kFlag{L"DownloadTaskFlag"};
}

struct LogoLists {
  DataArray entries;  // LogoEntry bags.
  DataArray groups;   // LogoGroup bags.
  DataArray tasks;    // LogoDownloadTask bags; a task is removed when it is done.
};

class CNewLoginLogo : public Component<INewLoginLogo, ThreadingModel::Apartment>, private CZvHttpDownloadSink {
 public:
  STDMETHODIMP Initialize() override;

  STDMETHODIMP SetVipFlag(DWORD flag) override;
  STDMETHODIMP SetVipLevel(WORD level) override;
  STDMETHODIMP RunLogo(BSTR skin, IZvData** logo) override;

  // Announces logos and begins to fetch them. Until then there are only the defaults.
  void SetLogoLists(LogoLists lists);
  bool IsDownloading() const { return m_busy; }

 private:
  DataBag FindAnnouncedLogo(std::wstring_view skin) const;
  DataBag ShowDefaultLogo(std::wstring_view skin) const;

  void StartNextDownload();
  bool StartDownload(const DataBag& task, DownloadTaskFlag file, const CZvStringW& url);
  void OnDownloadComplete(CZvHttpDownload*, HttpResult result) override { OnLogoDownloadComplete(result); }
  void OnLogoDownloadComplete(HttpResult result);
  // True when the task needs nothing more. Tasks that announce the same file share one download: keptAt is where it
  // went for the first of them.
  bool KeepDownloadedFile(const DataBag& task, const CZvStringW& hash, CZvStringW& keptAt);

  CZvHttpDownload m_downloader;
  LogoLists m_lists;
  bool m_isVip = false;
  bool m_busy = false;
  WORD m_vipLevel = 0;
};
