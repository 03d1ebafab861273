#include "support/other_process.h"

#include <gtest/gtest.h>
#include <sharekit/convert.h>
#include <sharekit/handle.h>
#include <sharekit/system.h>

#include <algorithm>

namespace {

constexpr wchar_t kCopyVariable[] = L"TEST_COPY";

UniqueHandle StartCopy(int number) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  CZvStringW commandLine =
      Format(L"%s --gtest_filter=%hs.%hs", Util::Sys::QuoteArgument(Util::Sys::GetModulePath(nullptr)),
             test->test_suite_name(), test->name());
  SetEnvironmentVariableW(kCopyVariable, std::to_wstring(number).c_str());
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION started{};
  CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started);
  SetEnvironmentVariableW(kCopyVariable, nullptr);
  const UniqueHandle thread(started.hThread);
  return UniqueHandle(started.hProcess);
}

bool EndsWell(const UniqueHandle& process) {
  DWORD exitCode = 0;
  WaitForSingleObject(process.Get(), INFINITE);
  return GetExitCodeProcess(process.Get(), &exitCode) && exitCode == 0;
}

}  // namespace

bool RunInOtherProcesses(int copies, const std::function<void(int)>& part) {
  if (const auto number = Util::Convert::StringToDWord(Util::Sys::GetEnvironmentText(kCopyVariable))) {
    part(static_cast<int>(*number));
    TerminateProcess(GetCurrentProcess(), testing::Test::HasFailure() ? 1 : 0);
  }

  std::vector<UniqueHandle> processes;
  for (int number = 0; number < copies; ++number) processes.push_back(StartCopy(number));
  return std::ranges::count_if(processes, EndsWell) == copies;
}
