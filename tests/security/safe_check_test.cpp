#include <gmock/gmock.h>
#include <sharekit/file.h>

#include "security/safe_check_config_mgr.h"
#include "security/scan_opt.h"

namespace {

class SafeCheck : public testing::Test {
 protected:
  DWORD Read(HRESULT (STDMETHODCALLTYPE ISafeCheckConfigMgr::*getter)(DWORD*)) const {
    DWORD value = 99;
    EXPECT_EQ((config->*getter)(&value), S_OK);
    return value;
  }

  CZvStringW Stored(LPCWSTR name) const {
    wchar_t text[256];
    GetPrivateProfileStringW(L"Option", name, L"", text, std::size(text), file.c_str());
    return text;
  }

  const CComPtr<ISafeCheckConfigMgr> config = CreateComObject<CSafeCheckConfigMgr>();
  const CZvStringW file = FS::ConvertToPureFile(L"GlobalSysMisc:EnvirConf.ini");
};

TEST_F(SafeCheck, OptionsHaveDefaultsAndKeepWhatIsWritten) {
  EXPECT_EQ(Read(&ISafeCheckConfigMgr::ReadScanOpt), 1u);
  EXPECT_EQ(Read(&ISafeCheckConfigMgr::ReadLastSettingDate), 0u);
  EXPECT_EQ(Read(&ISafeCheckConfigMgr::ReadFirstOpenSigndeck), 1u);

  EXPECT_EQ(config->WriteLastSettingDate(4294967295), S_OK);
  EXPECT_EQ(config->WriteFirstOpenSigndeck(0), S_OK);
  EXPECT_EQ(Read(&ISafeCheckConfigMgr::ReadLastSettingDate), 4294967295u);
  EXPECT_EQ(Read(&ISafeCheckConfigMgr::ReadFirstOpenSigndeck), 0u);
  EXPECT_EQ(Stored(L"LastSettingDate"), L"4294967295");
  EXPECT_EQ(Stored(L"FirstOpenSigndeck"), L"0");

  for (const auto& [written, read] : {std::pair{0u, 0u}, {1, 1}, {2, 2}, {7, 1}, {3, 3}}) {
    EXPECT_EQ(config->WriteScanOpt(written), S_OK);
    EXPECT_EQ(Read(&ISafeCheckConfigMgr::ReadScanOpt), read);
  }
  const CZvStringW text = Stored(L"ScanOpt");
  EXPECT_EQ(text.size(), 128u);
  EXPECT_EQ(text, ToUpper(text));
}

TEST_F(SafeCheck, AWriteThatFailsSaysSo) {
  ASSERT_TRUE(FS::CreateDirectoryW(file));
  EXPECT_EQ(config->WriteScanOpt(2), E_FAIL);
  EXPECT_EQ(config->WriteLastSettingDate(2), E_FAIL);
}

TEST(ScanOpt, StaysReadableAsStoredAndFallsBackToModeOneWhenDamaged) {
  // Mode 2's code, 0x2E8B71F4, from its low byte up and starting at bit 203.
  const CZvStringW stored = CZvStringW(50, L'F') + L"3D1C62CB80" + CZvStringW(68, L'5');
  EXPECT_EQ(DecodeScanOpt(stored), 2u);
  EXPECT_EQ(DecodeScanOpt(ToLower(stored)), 2u);

  const auto changed = [&](size_t at, wchar_t digit) { return CZvStringW(stored).replace(at, 1, 1, digit); };
  for (const CZvStringW& damaged : {stored.substr(0, 127), stored + L"00", changed(0, L'G'), changed(53, L'D')}) {
    EXPECT_EQ(DecodeScanOpt(damaged), 1u);
  }
}

}  // namespace
