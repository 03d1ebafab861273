// Shows that the check build turns the mistakes it is meant to find into crashes.

#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

// Hides a value from the compiler, which would otherwise refuse the mistake or optimise it away.
template <typename T>
[[gnu::noipa]] T Opaque(T value) {
  return value;
}

void ExpectCrash(void (*mistake)(), const char* message = "") {
  const auto withoutDebugger = [mistake] {
    SetErrorMode(SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter([](EXCEPTION_POINTERS*) WINAPI -> LONG { return EXCEPTION_EXECUTE_HANDLER; });
    mistake();
  };
  EXPECT_DEATH(withoutDebugger(), message);
}

TEST(Traps, CatchHeapMistakes) {
  ExpectCrash([] { Opaque(Opaque(new char[16])[16]); });
  ExpectCrash([] { Opaque(Opaque(new char[100'000])[100'000]); });
  ExpectCrash(
      [] {
        char* block = new char[13];
        Opaque(block)[13] = 0;
        delete[] block;
      },
      "past its end");
  ExpectCrash([] {
    int* block = new int;
    delete Opaque(block);
    Opaque(*block);
  });
  ExpectCrash(
      [] {
        int* block = new int;
        delete Opaque(block);
        delete block;
      },
      "deleted twice");
}

TEST(Traps, CatchUndefinedBehaviour) {
  ExpectCrash([] { Opaque(Opaque(INT_MAX) + 1); });
  ExpectCrash([] { Opaque(std::vector<char>(3)[Opaque(3)]); });
}

TEST(Traps, LetBlocksCrossIntoTheRuntimeAndOutnumberTheGuardPages) {
  std::vector<std::filesystem::path> paths;
  for (int i = 0; i < 10'000; ++i) {
    std::wostringstream name;
    name << L"a name too long to be stored inline " << i;
    paths.push_back(std::filesystem::path(L"folder") / name.str());
  }
  EXPECT_EQ(paths.back().filename(), L"a name too long to be stored inline 9999");
}

}  // namespace
