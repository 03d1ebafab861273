#include "panel/processes/process_mgr.h"

#include <fwbase/multi_login.h>
#include <sharekit/clock.h>
#include <sharekit/convert.h>
#include <sharekit/system.h>

#include <set>

#include "panel/panel_log.h"
#include "services/command_line.h"

namespace {

UniqueHandle OpenClientProcess(DWORD id) {
  return UniqueHandle(id != 0 ? OpenProcess(PROCESS_ALL_ACCESS, FALSE, id) : nullptr);
}

ClientProcess StartProcess(const CZvStringW& program, CZvStringW commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    return {};
  }
  const UniqueHandle thread(started.hThread);
  return {started.dwProcessId, UniqueHandle(started.hProcess)};
}

}  // namespace

void NewMappingName() {
  GUID guid{};
  CoCreateGuid(&guid);
  g_strCurMappingName = Util::Com::GuidToString(guid, /*withBraces=*/false);
  Util::MultiLogin::SetCurMappingName(g_strCurMappingName);
  g_dwLoginProcessSlot = 0;
}

bool IsWaitingSpare() { return g_dwLoginProcessSlot == IpcWnd_LoginProcess && HasPreProcessSwitch(); }

UniqueHandle OpenIpcSlotProcess(DWORD slot) {
  DWORD id = 0;
  GetWindowThreadProcessId(IPCHandler::GetHwnd(slot), &id);
  return OpenClientProcess(id);
}

CProcessMgr& CProcessMgr::Get() {
  static CProcessMgr manager;
  return manager;
}

CZvStringW CProcessMgr::Init(HWND window) {
  NewMappingName();
  Util::MultiLogin::SetIfLoginProcess(false);
  IPCHandler::CreateMappingFile(kHwndMappingName, kHwndMappingSize);
  IPCHandler::SetHwnd(IpcWnd_Host, window);
  IPCHandler::CreateMappingFile(kThreadIdMappingName, kThreadIdMappingSize);
  IPCHandler::SetThreadId(IpcWnd_Host, GetCurrentThreadId());
  return g_strCurMappingName;
}

void CProcessMgr::CreateLock() {
  ReleaseLock();
  m_launchMutex = NamedMutex((g_strCurMappingName + GotoSLogin).c_str());
  m_launchLock = m_launchMutex.Lock(0ms);
}

bool CProcessMgr::IsSpareAlive() { return IsWindow(IPCHandler::GetHwnd(IpcWnd_LoginProcess)); }

CZvStringW CProcessMgr::BuildCmdLine(const CZvStringW& prefix) {
  CZvStringW list;
  std::set<std::wstring_view> taken;
  for (const CZvStringW& argument : GetCmdLineArgs()) {
    if (Contains(argument, kLoginArgumentMark) || !taken.insert(argument).second) continue;
    list += Util::Sys::QuoteArgument(argument) + L' ';
  }
  return list.empty() ? prefix : prefix + L' ' + list;
}

ClientProcess CProcessMgr::CreateByExe(const CZvStringW& commandLine) {
  const CZvStringW program = Util::Sys::GetExeDir() + L"\\Yuvo.exe";
  ClientProcess process = m_starter ? m_starter(program, commandLine) : StartProcess(program, commandLine);
  m_lastProcessId = process.id;
  return process;
}

ClientProcess CProcessMgr::CreateNewYuvo(const CZvStringW& commandLine) {
  const CZvStringW whole = Util::MultiLogin::GetIfLoginProcess() ? commandLine : BuildCmdLine(commandLine);
  if (const HWND client = GetYdwndSwitch(); IsWindow(client)) return SendToClient(client, whole);

  ClientProcess process = CreateByExe(whole);
  WriteLog(LogLevel::Progress, kPanelLog, L"%s CreateByExe %lu", L"CProcessMgr::CreateNewYuvo", process.id);
  return process;
}

ClientProcess CProcessMgr::SendToClient(HWND client, CZvStringW commandLine) {
  COPYDATASTRUCT record{LoginIpc_CopyDataCmdLine, commandLine.size() * sizeof(wchar_t), commandLine.data()};
  m_lastProcessId = SendMessageW(client, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record));
  WriteLog(LogLevel::Progress, kPanelLog, L"%s send WM_COPYDATA %d", L"CProcessMgr::CreateNewYuvo", m_lastProcessId);
  return {m_lastProcessId, OpenClientProcess(m_lastProcessId)};
}
