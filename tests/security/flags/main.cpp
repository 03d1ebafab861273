// Takes a folder for the all-users profile and prints the protection flags of the stores in it, or "unreadable".

#include <cstdio>

#include "security/sentrel_mgr.h"

int wmain(int count, wchar_t** arguments) {
  if (count != 2 || !SetEnvironmentVariableW(L"ALLUSERSPROFILE", arguments[1])) return 1;
  DWORD mask = 0;
  const HRESULT result = CreateComObject<CSentrelMgr>()->GetProtectionFlags(&mask);
  SUCCEEDED(result) ? std::printf("%lu", mask) : std::printf("unreadable");
  return 0;
}
