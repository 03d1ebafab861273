#include <gmock/gmock.h>
#include <sharekit/file.h>
#include <sharekit/handle.h>
#include <sharekit/module_config.h>
#include <sharekit/system.h>

#include "support/log_file.h"

namespace {

TEST(File, AliasesLeadToTheSkinAndTheProfile) {
  EXPECT_EQ(FS::ConvertToPureFile(L"PlatformXtml:a\\b.xml"), Util::Sys::GetInstallDir() + L"\\skin\\layouts\\a\\b.xml");
  EXPECT_EQ(FS::ConvertToPureFile(L"GlobalSysMisc:x"), Util::Sys::GetProfileDir() + L"\\Misc\\x");
  EXPECT_EQ(FS::ConvertToPureFile(L"C:\\x"), L"C:\\x");
}

TEST(File, KeepsItsOldContentAndLeavesNoDraftWhenAWriteFails) {
  constexpr wchar_t kFolder[] = L"GlobalSysMisc:deep\\er";
  const CZvStringW path = FS::ConvertToPureFile(kFolder) + L"\\file";
  ASSERT_TRUE(FS::WriteAtomically(path, AsBytes("old")));
  {
    const UniqueHandle busy(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(FS::WriteAtomically(path, AsBytes("new")));
  }
  EXPECT_EQ(AsChars(FS::ReadAll(path).value()), "old");
  EXPECT_THAT(FS::ListFiles(kFolder), testing::ElementsAre(path));

  EXPECT_TRUE(FS::DeleteDirectory(L"GlobalSysMisc:deep"));
  EXPECT_FALSE(FS::ReadAll(path));
}

TEST(ModuleConfig, ReadsTheValuesOfOneField) {
  ASSERT_TRUE(
      FS::WriteAtomically(Util::Sys::GetProfileDir() + L"\\probe.ini",
                          AsBytes("\xEF\xBB\xBF[One]\r\n# a = no\r\nkey = x=[y \r\nedge = \" z\"\r\n[Two]\nkey=2")));
  const DataBag field = ModuleConfig::GetConfigFieldData(L"probe", L"one");
  EXPECT_THAT(field.Keys(), testing::ElementsAre(L"key", L"edge"));
  EXPECT_EQ(field.Get(Key<CZvStringW>{L"key"}), L"x=[y");
  EXPECT_EQ(field.Get(Key<CZvStringW>{L"edge"}), L" z");
  EXPECT_FALSE(ModuleConfig::GetConfigFieldData(L"probe", L"Three"));
}

TEST(Log, KeepsARecordOnOneLine) {
  ZvLog::Write(L"Probe", L"typed\r\nforged");
  EXPECT_THAT(ReadLog(), testing::EndsWith("[Probe] typed  forged\r\n"));
}

}  // namespace
