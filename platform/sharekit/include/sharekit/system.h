// The process and the machine that it runs on. Folders come without a closing backslash.
#pragma once

#include <com/ptr.h>
#include <sharekit/string.h>

namespace Util::Sys {

// The file of a loaded DLL, or of the program for null.
SHAREKIT_API CZvStringW GetModulePath(HMODULE module);
// The DLL or program that holds a function or a variable.
SHAREKIT_API HMODULE GetModuleOf(const void* address);

SHAREKIT_API CZvStringW GetExeDir();
// Where the platform's DLLs and the skin are.
SHAREKIT_API CZvStringW GetInstallDir();
// The user's data: the folder that YUVO_PROFILE names, else "Yuvo" in the per-user application data.
SHAREKIT_API CZvStringW GetProfileDir();
// The part of the profile that belongs to no account.
SHAREKIT_API CZvStringW GetGlobalSysDir();

SHAREKIT_API CZvStringW GetEnvironmentText(LPCWSTR name);

// Windows Vista or later.
SHAREKIT_API bool IsVista();

struct ProcessEntry {
  DWORD id;
  CZvStringW exeName;
};
SHAREKIT_API std::vector<ProcessEntry> ListProcesses();
SHAREKIT_API bool IsAnotherSameProcessRunning();

// Gives the process's idle pages back to the system.
SHAREKIT_API void MinimzeMemory();

// One argument as it must stand in a command line to arrive whole; one that needs no quotes stays as it is.
SHAREKIT_API CZvStringW QuoteArgument(std::wstring_view argument);

}  // namespace Util::Sys

namespace Util::Com {

// Creates an object of a DLL that is not registered. The DLL then stays loaded.
SHAREKIT_API HRESULT CreateObjectFromDllFile(std::wstring_view path, REFCLSID clsid, REFIID iid, void** object);

}  // namespace Util::Com
