#include "module/registration.h"

#include <sharekit/convert.h>
#include <sharekit/handle.h>
#include <sharekit/system.h>
#include <signdeck/class_ids.h>

#include <initializer_list>

namespace {

constexpr WORD kAppIdScriptResource = 101;
constexpr WORD kTypeLibMajorVersion = 1;
constexpr WORD kTypeLibMinorVersion = 0;
constexpr size_t kMaxProgIdLength = 39;
constexpr std::wstring_view kProgIdVersion = L".1";

struct RegistryValue {
  CZvStringW key;  // Under the classes root.
  CZvStringW text;
  LPCWSTR name = nullptr;
};

HMODULE ThisModule() { return Util::Sys::GetModuleOf(&kAppIdScriptResource); }

CZvStringW InBraces(REFGUID guid) { return Util::Com::GuidToString(guid, /*withBraces=*/true); }

HRESULT WriteValues(std::initializer_list<RegistryValue> values) {
  for (const auto& [key, text, name] : values) {
    const DWORD size = (text.size() + 1) * sizeof(wchar_t);
    const LSTATUS status = RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, text.c_str(), size);
    if (status != ERROR_SUCCESS) return HRESULT_FROM_WIN32(status);
  }
  return S_OK;
}

HRESULT DeleteKeys(std::initializer_list<CZvStringW> keys) {
  for (const CZvStringW& key : keys) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) return HRESULT_FROM_WIN32(status);
  }
  return S_OK;
}

HRESULT UpdateAppId(bool doRegister) {
  if (!FindResourceW(ThisModule(), MAKEINTRESOURCEW(kAppIdScriptResource), L"REGISTRY")) return LastErrorResult();
  const CZvStringW key = L"AppID\\" + InBraces(kSigndeckModuleId);
  return doRegister ? WriteValues({{key, L"Signdeck"}}) : DeleteKeys({key});
}

HRESULT UpdateClasses(bool doRegister) {
  for (const ObjectMapEntry& entry : GetObjectMap()) {
    if (const HRESULT result = UpdateRegistry(entry, doRegister); FAILED(result)) return result;
  }
  return S_OK;
}

HRESULT UpdateTypeLibrary(bool doRegister) {
  CZvStringW path = Util::Sys::GetModulePath(ThisModule());
  CComPtr<ITypeLib> library;
  if (const HRESULT result = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library); FAILED(result)) return result;
  return doRegister ? RegisterTypeLib(library, path.data(), nullptr)
                    : UnRegisterTypeLib(kSigndeckModuleId, kTypeLibMajorVersion, kTypeLibMinorVersion, LOCALE_NEUTRAL,
                                        SYS_WIN32);
}

HRESULT RunSteps(bool doRegister, std::initializer_list<HRESULT (*)(bool)> steps) {
  const ScopeExit restoreLocale([locale = GetThreadLocale()] { SetThreadLocale(locale); });
  SetThreadLocale(LOCALE_SYSTEM_DEFAULT);
  for (const auto step : steps) {
    if (const HRESULT result = step(doRegister); FAILED(result)) return result;
  }
  return S_OK;
}

}  // namespace

CZvStringW GetVersionIndependentProgId(std::wstring_view className) {
  return CZvStringW(className).append(L".").append(className).substr(0, kMaxProgIdLength - kProgIdVersion.size());
}

HRESULT UpdateRegistry(const ObjectMapEntry& entry, bool doRegister) {
  const CZvStringW clsid = InBraces(entry.clsid);
  const CZvStringW classKey = L"CLSID\\" + clsid;
  const CZvStringW anyVersion = GetVersionIndependentProgId(entry.className);
  const CZvStringW progId = anyVersion + CZvStringW(kProgIdVersion);
  if (!doRegister) return DeleteKeys({progId, anyVersion, classKey});

  if (const HRESULT result = DeleteKeys({classKey}); FAILED(result)) return result;
  const CZvStringW friendlyName = Format(L"%s Object", entry.className);
  const CZvStringW serverKey = classKey + L"\\InprocServer32";
  return WriteValues({
      {progId, friendlyName},
      {progId + L"\\CLSID", clsid},
      {anyVersion, friendlyName},
      {anyVersion + L"\\CLSID", clsid},
      {anyVersion + L"\\CurVer", progId},
      {classKey, friendlyName},
      {classKey, InBraces(kSigndeckModuleId), L"AppID"},
      {classKey + L"\\ProgID", progId},
      {classKey + L"\\VersionIndependentProgID", anyVersion},
      {classKey + L"\\Programmable", L""},
      {serverKey, Util::Sys::GetModulePath(ThisModule())},
      {serverKey, entry.threadingModel == ThreadingModel::Free ? L"free" : L"apartment", L"ThreadingModel"},
      {classKey + L"\\TypeLib", InBraces(kSigndeckModuleId)},
  });
}

HRESULT RegisterServer() { return RunSteps(/*doRegister=*/true, {UpdateAppId, UpdateClasses, UpdateTypeLibrary}); }

HRESULT UnregisterServer() { return RunSteps(/*doRegister=*/false, {UpdateClasses, UpdateTypeLibrary, UpdateAppId}); }
