// The settings around the security product: whether to recommend it, and the options of the client's safety check.
#pragma once

#include <com/guid.h>

// Keeps everything in the host's configuration; without one, the methods do nothing and still answer S_OK.
struct ISentrelMgrSettingMgr : IUnknown {
  // Whether the login window should recommend the product.
  STDMETHOD(GetSigndeckEnable)(BOOL* promote) = 0;
  // What the server has set for the recommendation, or null.
  STDMETHOD(GetSigndeckConfig)(IUnknown** config) = 0;
  STDMETHOD(AddFailCount)(DWORD delta) = 0;
  STDMETHOD(AddButtonReport)(DWORD button) = 0;
  // Starts sending the clicks of buttons 1 to 12, if the server wants them, and forgets all clicks.
  STDMETHOD(SendButtonReport)() = 0;
};
COM_UUID(ISentrelMgrSettingMgr, "a34f6d18-9c05-4e72-b1d9-7e28c6f042b1");

// A write answers E_FAIL when the file could not be written.
struct ISafeCheckConfigMgr : IUnknown {
  // The modes are 0 to 3; any other, and a missing or damaged value, is mode 1.
  STDMETHOD(WriteScanOpt)(DWORD mode) = 0;
  STDMETHOD(ReadScanOpt)(DWORD* mode) = 0;
  // 0 until it is written.
  STDMETHOD(WriteLastSettingDate)(DWORD value) = 0;
  STDMETHOD(ReadLastSettingDate)(DWORD* value) = 0;
  // 1 until it is written.
  STDMETHOD(ReadFirstOpenSigndeck)(DWORD* value) = 0;
  STDMETHOD(WriteFirstOpenSigndeck)(DWORD value) = 0;
};
COM_UUID(ISafeCheckConfigMgr, "a34f6d18-9c05-4e72-b1d9-7e28c6f042b2");
