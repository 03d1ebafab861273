#include <gmock/gmock.h>
#include <sharekit/convert.h>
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

// Sparse, so that it takes no room on the disk.
void MakeFileOfSize(const CZvStringW& path, uint64_t size) {
  const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  const LARGE_INTEGER end{.QuadPart = static_cast<LONGLONG>(size)};
  ASSERT_TRUE(SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file.Get()));
}

TEST(ModuleConfig, SetsAsideAFileFarTooLargeToBeOurs) {
  const CZvStringW path = Util::Sys::GetProfileDir() + L"\\probe.ini";
  for (const uint64_t size : {uint64_t{52} << 20, uint64_t{200} << 20}) {
    MakeFileOfSize(path, size);
    EXPECT_FALSE(ModuleConfig::GetConfigFieldData(L"probe", L"One")) << size;
    EXPECT_FALSE(FS::IsFileExist(path));
    EXPECT_THAT(ReadLog(), testing::HasSubstr("is set aside as " + Util::Convert::Utf8FromWS(path) + ".damaged"));
    ASSERT_TRUE(FS::DeleteFileW(path + L".damaged"));
  }
  ASSERT_TRUE(FS::WriteAtomically(path, AsBytes("[One]\nkey=1")));
  EXPECT_EQ(ModuleConfig::GetConfigFieldData(L"probe", L"One").Get(Key<CZvStringW>{L"key"}), L"1");
}

// While another process keeps the file to itself, what was read of it before holds, and it is read once it is free.
TEST(ModuleConfig, ReadsAFileOnceUntilItChanges) {
  const CZvStringW path = Util::Sys::GetProfileDir() + L"\\probe.ini";
  ASSERT_TRUE(FS::WriteAtomically(path, AsBytes("[One]\nkey=1")));
  const auto keepToItself = [&] {
    return UniqueHandle(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  };
  {
    const UniqueHandle kept = keepToItself();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(ModuleConfig::GetConfigFieldData(L"probe", L"One"));
  }
  EXPECT_EQ(ModuleConfig::GetConfigFieldData(L"probe", L"One").Get(Key<CZvStringW>{L"key"}), L"1");
  {
    const UniqueHandle kept = keepToItself();
    ASSERT_TRUE(kept);
    EXPECT_EQ(ModuleConfig::GetConfigFieldData(L"probe", L"One").Get(Key<CZvStringW>{L"key"}), L"1");
  }
  ASSERT_TRUE(FS::WriteAtomically(path, AsBytes("[One]\nkey=22")));
  EXPECT_EQ(ModuleConfig::GetConfigFieldData(L"probe", L"One").Get(Key<CZvStringW>{L"key"}), L"22");
}

TEST(Log, KeepsARecordOnOneLine) {
  ZvLog::Write(L"Probe", L"typed\r\nforged");
  EXPECT_THAT(ReadLog(), testing::EndsWith("[Probe] typed  forged\r\n"));
}

// Its size does not fit in 32 bits, where 4 GB reads as nothing.
TEST(Log, MovesAsideALogOfFourGigabytes) {
  const CZvStringW path = ZvLog::GetLogFile();
  ASSERT_TRUE(FS::CreateDirectoryW(FS::GetParentDirectory(path)));
  MakeFileOfSize(path, uint64_t{4} << 30);
  ZvLog::Write(L"Probe", L"one more");
  EXPECT_GT(FS::GetFileSize(path + L".old").value_or(0), uint64_t{4} << 30);
  ZvLog::Write(L"Probe", L"after");
  EXPECT_THAT(ReadLog(), testing::EndsWith("[Probe] after\r\n"));
  EXPECT_LT(ReadLog().size(), 200u);
}

}  // namespace
