#include <sharekit/system.h>

#include <com/class_factory.h>
#include <sharekit/file.h>
#include <sharekit/handle.h>

#include <shlobj.h>
#include <tlhelp32.h>
#include <versionhelpers.h>

#include <algorithm>

namespace Util::Sys {

CZvStringW GetModulePath(HMODULE module) {
  for (CZvStringW path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
  }
}

HMODULE GetModuleOf(const void* address) {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     static_cast<LPCWSTR>(address), &module);
  return module;
}

CZvStringW GetExeDir() { return FS::GetParentDirectory(GetModulePath(nullptr)); }

CZvStringW GetInstallDir() {
  static constexpr char kInThisModule = 0;
  return FS::GetParentDirectory(GetModulePath(GetModuleOf(&kInThisModule)));
}

CZvStringW GetProfileDir() {
  CZvStringW folder = GetEnvironmentText(L"YUVO_PROFILE");
  while (folder.ends_with(L'\\') || folder.ends_with(L'/')) folder.pop_back();
  if (!folder.empty()) return folder;

  wchar_t applicationData[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, applicationData);
  return CZvStringW(applicationData) + L"\\Yuvo";
}

CZvStringW GetGlobalSysDir() { return GetProfileDir() + L"\\Misc"; }

CZvStringW GetEnvironmentText(LPCWSTR name) {
  CZvStringW value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
  return value;
}

bool IsVista() { return IsWindowsVistaOrGreater(); }

std::vector<ProcessEntry> ListProcesses() {
  std::vector<ProcessEntry> processes;
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{.dwSize = sizeof entry};
  for (bool more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
    processes.push_back({entry.th32ProcessID, entry.szExeFile});
  }
  return processes;
}

bool IsAnotherSameProcessRunning() {
  const CZvStringW path = GetModulePath(nullptr);
  const CZvStringW ownName = path.substr(path.rfind(L'\\') + 1);
  return std::ranges::any_of(ListProcesses(), [&](const ProcessEntry& process) {
    return process.id != GetCurrentProcessId() && EqualsNoCase(process.exeName, ownName);
  });
}

void MinimzeMemory() { SetProcessWorkingSetSize(GetCurrentProcess(), MAXSIZE_T, MAXSIZE_T); }

CZvStringW QuoteArgument(std::wstring_view argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == argument.npos) return CZvStringW(argument);

  // Backslashes are literal unless a quote follows them; there they are doubled.
  CZvStringW quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t character : argument) {
    if (character == L'"') quoted.append(backslashes + 1, L'\\');
    backslashes = character == L'\\' ? backslashes + 1 : 0;
    quoted += character;
  }
  return quoted.append(backslashes, L'\\') + L'"';
}

}  // namespace Util::Sys

HRESULT Util::Com::CreateObjectFromDllFile(std::wstring_view path, REFCLSID clsid, REFIID iid, void** object) {
  UniqueModule module(LoadLibraryW(FS::ConvertToPureFile(path).c_str()));
  if (!module) return LastErrorResult();
  const HRESULT result = CreateInstanceFromModule(module.Get(), clsid, iid, object);
  if (SUCCEEDED(result)) (void)module.Detach();
  return result;
}
