// Starting the client processes that sign accounts in, and what ties a process to the others of its login.
#pragma once

#include <sharekit/named_mutex.h>
#include <signdeck/ipc.h>

#include <functional>

// The name that the processes of one panel share their memory under.
inline CZvStringW g_strCurMappingName;
// Where this login process has registered its window; 0 in a panel.
inline DWORD g_dwLoginProcessSlot = 0;

// Leaves the processes of the previous name behind.
void NewMappingName();

// Whether this process was started in advance and has not been given a login yet.
bool IsWaitingSpare();

UniqueHandle OpenIpcSlotProcess(DWORD slot);

// Without a handle when it could not be started.
struct ClientProcess {
  DWORD id = 0;
  UniqueHandle handle;

  bool IsRunning() const { return handle && WaitForSingleObject(handle.Get(), 0) == WAIT_TIMEOUT; }
};

class CProcessMgr {
 public:
  static CProcessMgr& Get();

  // Makes this process a panel, with `window` in IpcWnd_Host. Answers the new mapping name.
  CZvStringW Init(HWND window);

  // Held from the start of a spare until it is handed a login.
  void CreateLock();
  void ReleaseLock() { m_launchLock.Reset(); }

  // Whether a spare has come far enough to take a login.
  static bool IsSpareAlive();

  // The prefix, followed by this process's own arguments: each once, and none that is a login argument.
  static CZvStringW BuildCmdLine(const CZvStringW& prefix);

  ClientProcess CreateByExe(const CZvStringW& commandLine);
  // Passes this process's arguments on, and prefers a running client that the command line names to a new one.
  ClientProcess CreateNewYuvo(const CZvStringW& commandLine);

  DWORD GetLastProcessId() const { return m_lastProcessId; }

  // Takes CreateProcess's place; an empty one gives it back.
  using Starter = std::function<ClientProcess(const CZvStringW& program, const CZvStringW& commandLine)>;
  void SetStarter(Starter starter) { m_starter = std::move(starter); }

 private:
  ClientProcess SendToClient(HWND client, CZvStringW commandLine);

  NamedMutex m_launchMutex;
  MutexLock m_launchLock;
  DWORD m_lastProcessId = 0;
  Starter m_starter;
};
