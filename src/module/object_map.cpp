#include "module/object_map.h"

#include <signdeck/class_ids.h>

#include <algorithm>

#include "dialogs/defreeze_window.h"
#include "dialogs/login_exception_frame.h"
#include "dialogs/modal_message_box.h"
#include "dialogs/operate_logo_frame.h"
#include "dialogs/simple_exception_frame.h"
#include "dialogs/validate_code_frame.h"
#include "framework/link_button.h"
#include "modes/face/camera/renderer.h"
#include "modes/face/panel/face_signdeck.h"
#include "modes/qr/qr_panel.h"
#include "panel/main_frame/main_frame.h"
#include "panel/manager/manager.h"
#include "panel/multi/multi_panel.h"
#include "panel/settings/setting_panel.h"
#include "panel/single_panel.h"
#include "security/safe_check_config_mgr.h"
#include "security/sentrel_mgr.h"
#include "security/sentrel_mgr_setting_mgr.h"
#include "services/ipc_reporter.h"
#include "services/logo/login_logo.h"
#include "services/proxy_validate_mgr.h"
#include "services/reports/banner_report.h"
#include "services/reports/data_report_mgr.h"

namespace {

template <class T>
ObjectMapEntry Entry(const CLSID& clsid, LPCWSTR className) {
  return {clsid, className, T::kThreadingModel, ClassFactory(CreateComInstance<T>)};
}

// The order matters where two classes share an id.
ObjectMapEntry g_objectMap[] = {
    Entry<CZvProxyValidateMgr>(CLSID_ZvProxyValidateMgr, L"CZvProxyValidateMgr"),
    Entry<CIPCReporter>(CLSID_IPCReporter, L"CIPCReporter"),
    Entry<CLoginExceptionFrame>(CLSID_LoginExceptionFrame, L"CLoginExceptionFrame"),
    Entry<COperateLogoFrame>(CLSID_OperateLogoFrame, L"COperateLogoFrame"),
    Entry<CLoginMainFrame>(CLSID_LoginMainFrame, L"CLoginMainFrame"),
    Entry<CSigndeckMgr>(CLSID_SigndeckMgr, L"CSigndeckMgr"),
    Entry<CSimpleExceptionFrame>(CLSID_SimpleExceptionFrame, L"CSimpleExceptionFrame"),
    Entry<MultiDeleteFrame>(CLSID_MultiDeleteFrame, L"MultiDeleteFrame"),
    Entry<CFaceSigndeck>(CLSID_FaceSigndeck, L"CFaceSigndeck"),
    Entry<CNewLoginLogo>(CLSID_NewLoginLogo, L"CNewLoginLogo"),
    Entry<CLoginBannerReport>(CLSID_LoginBannerReport, L"CLoginBannerReport"),
    Entry<CLoginDataReportMgr>(CLSID_LoginDataReportMgr, L"CLoginDataReportMgr"),
    Entry<CSentrelMgr>(CLSID_SentrelMgr, L"CSentrelMgr"),
    Entry<CSentrelMgrSettingMgr>(CLSID_SentrelMgrSettingMgr, L"CSentrelMgrSettingMgr"),
    Entry<CSafeCheckConfigMgr>(CLSID_SafeCheckConfigMgr, L"CSafeCheckConfigMgr"),
    Entry<CMultiSigndeck>(CLSID_MultiSigndeck, L"CMultiSigndeck"),
    Entry<CDefreezeUINWnd>(CLSID_DefreezeUINWnd, L"CDefreezeUINWnd"),
    Entry<CModalMessageBox>(CLSID_ModalMessageBox, L"CModalMessageBox"),
    Entry<CLoginValidateCodeFrame2>(CLSID_LoginValidateCodeFrame2, L"CLoginValidateCodeFrame2"),
    Entry<CLoginSettingPanel>(CLSID_LoginSettingPanel, L"CLoginSettingPanel"),
    Entry<CQRSigndeck>(CLSID_QRSigndeck, L"CQRSigndeck"),
    Entry<CSingleSigndeck>(CLSID_SingleSigndeck, L"CSingleSigndeck"),
    Entry<CLinkBtn>(CLSID_LinkBtn, L"CLinkBtn"),
    Entry<CFaceVedioRenderer>(CLSID_FaceVedioRenderer, L"CFaceVedioRenderer"),
};

}  // namespace

std::span<ObjectMapEntry> GetObjectMap() { return g_objectMap; }

ObjectMapEntry* FindObjectMapEntry(REFCLSID clsid) {
  const auto entry = std::ranges::find_if(g_objectMap, [&](const ObjectMapEntry& each) { return each.clsid == clsid; });
  return entry == std::end(g_objectMap) ? nullptr : entry;
}
