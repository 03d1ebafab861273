// Describes the fields of the banner report to the host's data-report library.
#pragma once

#include <basekit/data_report.h>
#include <com/dispatch.h>
#include <com/object.h>
#include <signdeck/data_report_mgr.h>

class CLoginBannerReport : public CComObjectRoot<>, public CZvDataReportCodecBase, public IProvideClassInfoImpl {
 public:
  using Interfaces = InterfaceMap<IZvDataReportCodecExt, IProvideClassInfo>;

  static constexpr UINT kFieldCount = 2;
  static constexpr wchar_t kShowTime[] = L"wBannerShowTime";  // In seconds.
  static constexpr wchar_t kDownloads[] = L"wBannerDownload";

 private:
  void DescribeFields(DWORD report) override {
    if (report != kBannerReportId) return;
    CodeWord(1, kShowTime);
    CodeWord(2, kDownloads);
  }
};
