#include "module/object_map.h"

#include <signdeck/class_ids.h>

#include <algorithm>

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
    Entry<CNewLoginLogo>(CLSID_NewLoginLogo, L"CNewLoginLogo"),
    Entry<CLoginBannerReport>(CLSID_LoginBannerReport, L"CLoginBannerReport"),
    Entry<CLoginDataReportMgr>(CLSID_LoginDataReportMgr, L"CLoginDataReportMgr"),
    Entry<CSentrelMgr>(CLSID_SentrelMgr, L"CSentrelMgr"),
    Entry<CSentrelMgrSettingMgr>(CLSID_SentrelMgrSettingMgr, L"CSentrelMgrSettingMgr"),
    Entry<CSafeCheckConfigMgr>(CLSID_SafeCheckConfigMgr, L"CSafeCheckConfigMgr"),
};

}  // namespace

std::span<ObjectMapEntry> GetObjectMap() { return g_objectMap; }

ObjectMapEntry* FindObjectMapEntry(REFCLSID clsid) {
  const auto entry = std::ranges::find_if(g_objectMap, [&](const ObjectMapEntry& each) { return each.clsid == clsid; });
  return entry == std::end(g_objectMap) ? nullptr : entry;
}
