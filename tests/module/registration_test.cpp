#include "module/registration.h"

#include <gtest/gtest.h>
#include <sharekit/convert.h>
#include <sharekit/handle.h>
#include <sharekit/system.h>
#include <signdeck/class_ids.h>

namespace {

const CZvStringW kClassId = Util::Com::GuidToString(CLSID_IPCReporter, /*withBraces=*/true);
const CZvStringW kClassKey = L"CLSID\\" + kClassId;

std::optional<CZvStringW> ReadClasses(const CZvStringW& key, LPCWSTR name = nullptr) {
  wchar_t text[1024];
  DWORD size = sizeof text;
  const LSTATUS status = RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size);
  return status == ERROR_SUCCESS ? std::optional(text) : std::nullopt;
}

TEST(Registration, CutsLongProgIds) {
  EXPECT_EQ(GetVersionIndependentProgId(L"CLinkBtn"), L"CLinkBtn.CLinkBtn");
  EXPECT_EQ(GetVersionIndependentProgId(L"CZvProxyValidateMgr"), L"CZvProxyValidateMgr.CZvProxyValidateM");
}

TEST(Registration, OfAClassIsUnderstoodByComAndRemovedWhole) {
  const ObjectMapEntry& entry = *FindObjectMapEntry(CLSID_IPCReporter);
  const CZvStringW leftOver = kClassKey + L"\\LeftOver";
  RegSetKeyValueW(HKEY_CLASSES_ROOT, leftOver.c_str(), nullptr, REG_SZ, L"x", 4);
  ASSERT_EQ(UpdateRegistry(entry, true), S_OK);

  for (const auto progId : {L"CIPCReporter.CIPCReporter.1", L"CIPCReporter.CIPCReporter"}) {
    CLSID found{};
    EXPECT_EQ(CLSIDFromProgID(progId, &found), S_OK);
    EXPECT_TRUE(found == CLSID_IPCReporter);
  }
  EXPECT_EQ(ReadClasses(kClassKey), L"CIPCReporter Object");
  EXPECT_EQ(ReadClasses(kClassKey + L"\\InprocServer32"), Util::Sys::GetModulePath(nullptr));
  EXPECT_EQ(ReadClasses(kClassKey + L"\\InprocServer32", L"ThreadingModel"), L"free");
  EXPECT_EQ(ReadClasses(leftOver), std::nullopt);

  ASSERT_EQ(UpdateRegistry(entry, false), S_OK);
  EXPECT_EQ(ReadClasses(kClassKey), std::nullopt);
  EXPECT_EQ(ReadClasses(L"CIPCReporter.CIPCReporter.1"), std::nullopt);
  EXPECT_EQ(ReadClasses(L"CIPCReporter.CIPCReporter"), std::nullopt);
}

TEST(Registration, OfTheServerFailsBeforeItWritesAndKeepsTheLocale) {
  const LCID german = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);
  ASSERT_TRUE(SetThreadLocale(german));
  const UniqueModule dll(LoadLibraryW(L"Signdeck.dll"));
  auto* registerServer = FindExport<HRESULT STDAPICALLTYPE()>(dll.Get(), "DllRegisterServer");
  ASSERT_TRUE(registerServer);

  EXPECT_TRUE(FAILED(registerServer()));
  EXPECT_EQ(ReadClasses(kClassKey), std::nullopt);
  EXPECT_EQ(GetThreadLocale(), german);
}

// Removal begins with the classes, so that they go although the missing type library then fails it.
TEST(Registration, OfTheServerIsRemovedClassByClass) {
  ASSERT_EQ(UpdateRegistry(*FindObjectMapEntry(CLSID_IPCReporter), true), S_OK);
  const UniqueModule dll(LoadLibraryW(L"Signdeck.dll"));
  auto* unregisterServer = FindExport<HRESULT STDAPICALLTYPE()>(dll.Get(), "DllUnregisterServer");
  ASSERT_TRUE(unregisterServer);

  EXPECT_TRUE(FAILED(unregisterServer()));
  EXPECT_EQ(ReadClasses(kClassKey), std::nullopt);
  EXPECT_EQ(ReadClasses(L"CIPCReporter.CIPCReporter"), std::nullopt);
}

}  // namespace
