#include <gmock/gmock.h>
#include <sharekit/delay_load.h>
#include <sharekit/system.h>

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <imagehlp.h>
#include <lm.h>
#include <mmsystem.h>
#include <nb30.h>
#include <wincrypt.h>
#include <winhttp.h>
// clang-format on

#include "support/log_file.h"
#include "support/other_process.h"

namespace {

using testing::HasSubstr;

struct CallOutcome {
  ptrdiff_t stackMove;  // Zero when the function took off as many bytes as it was given.
  ULONG_PTR result;
};

CallOutcome CallWithArguments(FARPROC function, size_t bytes) {
  CallOutcome outcome{};
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "subl %%ecx, %%esp\n\t"
      "calll *%%ebx\n\t"
      "movl %%eax, %%edx\n\t"
      "movl %%esp, %%eax\n\t"
      "subl %%esi, %%eax\n\t"
      "movl %%esi, %%esp"
      : "=a"(outcome.stackMove), "=d"(outcome.result), "+c"(bytes)
      : "b"(function)
      : "esi", "memory", "cc");
  return outcome;
}

TEST(DelayLoad, EachDllAnswersItsFirstCall) {
  const INITCOMMONCONTROLSEX controls{.dwSize = sizeof controls, .dwICC = ICC_STANDARD_CLASSES};
  EXPECT_TRUE(InitCommonControlsEx(&controls));

  char base64[16]{};
  DWORD length = sizeof base64;
  const BYTE bytes[] = {'a', 'b', 'c'};
  ASSERT_TRUE(CryptBinaryToStringA(bytes, sizeof bytes, CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, base64, &length));
  EXPECT_STREQ(base64, "YWJj");

  DWORD headerSum = 0, sum = 0;
  EXPECT_EQ(MapFileAndCheckSumW(Util::Sys::GetModulePath(nullptr).c_str(), &headerSum, &sum), CHECKSUM_SUCCESS);
  EXPECT_NE(sum, 0u);

  void* buffer = nullptr;
  ASSERT_EQ(NetApiBufferAllocate(16, &buffer), NERR_Success);
  EXPECT_EQ(NetApiBufferFree(buffer), NERR_Success);

  URL_COMPONENTS parts{.dwStructSize = sizeof parts, .dwHostNameLength = 1};
  ASSERT_TRUE(WinHttpCrackUrl(L"http://example.org:8080/a", 0, 0, &parts));
  EXPECT_EQ(parts.nPort, 8080);

  EXPECT_EQ(mmioStringToFOURCCW(L"WAVE", 0), mmioFOURCC('W', 'A', 'V', 'E'));
}

TEST(DelayLoad, AMissingFunctionTakesItsArgumentsOffTheStackAndFailsAsItWould) {
  struct Case {
    const char* dll;
    const char* function;
    size_t argumentBytes;
    ULONG_PTR result;
  };
  for (const Case& call : {Case{"winmm.dll", "timeGetTime", 0, 0}, Case{"comctl32.dll", "InitCommonControlsEx", 4, 0},
                           Case{"crypt32.dll", "CryptBinaryToStringA", 20, 0},
                           Case{"netapi32.dll", "NetWkstaTransportEnum", 28, ERROR_PROC_NOT_FOUND}}) {
    DelayLoadInfo info{.cb = sizeof info, .szDll = call.dll, .dwLastError = ERROR_PROC_NOT_FOUND};
    info.dlp.fImportByName = TRUE;
    info.dlp.szProcName = call.function;
    const FARPROC failure = OnDelayLoadFailure(dliFailGetProc, &info);
    ASSERT_TRUE(failure) << call.function;
    SetLastError(0);
    const CallOutcome outcome = CallWithArguments(failure, call.argumentBytes);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND)) << call.function;
    EXPECT_EQ(outcome.stackMove, 0) << call.function;
    EXPECT_EQ(outcome.result, call.result) << call.function;
  }

  // Without its size, a call cannot be stood in for.
  DelayLoadInfo unknown{.cb = sizeof unknown, .szDll = "crypt32.dll"};
  unknown.dlp.fImportByName = TRUE;
  unknown.dlp.szProcName = "NoSuchFunction";
  EXPECT_FALSE(OnDelayLoadFailure(dliFailGetProc, &unknown));
}

TEST(DelayLoad, ACallIntoAMissingDllFailsAndIsLogged) {
  // Wine leaves out the DLLs that this disables, in the processes of this program that start after it.
  const CZvStringW overrides = L"Software\\Wine\\AppDefaults\\sharekit_test.exe\\DllOverrides";
  for (LPCWSTR dll : {L"crypt32", L"netapi32"}) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, overrides.c_str(), dll, REG_SZ, L"", sizeof(wchar_t)), ERROR_SUCCESS);
  }
  const bool ended = RunInOtherProcesses(1, [](int) {
    char base64[16]{};
    DWORD length = sizeof base64;
    const BYTE bytes[] = {'a', 'b', 'c'};
    EXPECT_FALSE(CryptBinaryToStringA(bytes, sizeof bytes, CRYPT_STRING_BASE64, base64, &length));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    // Netapi32's functions report a status, so theirs is an error rather than zero, which means success.
    NCB reset{.ncb_command = NCBRESET};
    EXPECT_NE(Netbios(&reset), NRC_GOODRET);
    void* buffer = nullptr;
    EXPECT_EQ(NetApiBufferAllocate(16, &buffer), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    // A second call goes straight to the failure, and the stack is whole after each.
    EXPECT_FALSE(CryptBinaryToStringA(bytes, sizeof bytes, CRYPT_STRING_BASE64, base64, &length));
    EXPECT_EQ(length, sizeof base64);
  });
  RegDeleteTreeW(HKEY_CURRENT_USER, overrides.c_str());
  EXPECT_TRUE(ended);

  const CZvStringA log = ReadLog();
  EXPECT_THAT(log, HasSubstr("cannot load crypt32.dll, needed for CryptBinaryToStringA"));
  EXPECT_THAT(log, HasSubstr("cannot load netapi32.dll, needed for Netbios"));
  EXPECT_THAT(log, HasSubstr("no function in netapi32.dll, needed for NetApiBufferAllocate"));
}

}  // namespace
