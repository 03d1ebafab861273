#include "dialogs/operate_logo_frame.h"

#include <basekit/url.h>
#include <sharekit/convert.h>
#include <sharekit/core.h>
#include <sharekit/file.h>
#include <signdeck/dialog_services.h>

#include "services/log.h"
#include "services/usage_counters.h"

namespace {

constexpr wchar_t kLayout[] = L"platformxtml:Signdeck2\\LoginExceptionFrame.xml|OperatingLogoFrame";
constexpr wchar_t kReportPictureClicked[] = L"0x08000fcd";

}  // namespace

STDMETHODIMP COperateLogoFrame::OnCreate(IWkElement* parent, IZvData*) {
  if (FAILED(CreateFromXml(kLayout, parent))) return E_FAIL;
  m_picture = FindChildControl<IWkImageCtrl>(this, L"imagestatic");
  CallIfPresent(m_picture, &IWkImageCtrl::SetImageFile, m_picturePath.c_str());
  // A picture without a link is only to be seen, so the keyboard passes it by.
  EnableControl(m_picture, !m_pictureLink.empty());
  CallIfPresent(FindChildControl(this, L"operateZone"), &IWkWin::SetTooltip, L"");
  return S_OK;
}

STDMETHODIMP COperateLogoFrame::OnDestroy() {
  m_picture.Reset();
  return FrameWrapper::OnDestroy();
}

STDMETHODIMP COperateLogoFrame::OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled,
                                               LRESULT* result) {
  // Enter or Space on the picture follows its link as a click does, and goes no further.
  const bool keyed = message->id == WkMessage::KeyDown && sender == m_picture && !m_pictureLink.empty() &&
                     (message->code == VK_RETURN || message->code == VK_SPACE);
  if (message->id != WkMessage::MouseDown && !keyed) {
    return FrameWrapper::OnFrameMessage(sender, message, handled, result);
  }
  if (keyed) *handled = TRUE;
  if (sender == m_picture && !m_pictureLink.empty()) {
    ReportById(kReportPictureClicked);
    Util::URL::OpenUrlInIM(m_pictureLink);
  }
  return S_OK;
}

STDMETHODIMP COperateLogoFrame::HasContent(BOOL* hasContent) {
  if (m_picturePath.empty()) LoadOperatingArea();
  return ReturnValue(hasContent, !m_picturePath.empty());
}

void COperateLogoFrame::LoadOperatingArea() {
  const auto service = QueryPlatformService<IOperatingAreaService>();
  if (!service) return;
  WriteLog(LogLevel::Detail, L"OperatingArea", L"开始查找登录中面板运营区域信息");

  DataBag item;
  if (FAILED(service->GetItem(kLoginingPanelArea, &item))) return;
  // An item that is no picture is a text, which this frame does not show.
  if (Util::Convert::StringToDWord(item.Get(OperatingAreaItem::kIsPicture)).value_or(0) == 0) return;
  m_picturePath = FS::ConvertToPureFile(item.Get(OperatingAreaItem::kFilePath));
  m_pictureLink = item.Get(OperatingAreaItem::kLink);
}
