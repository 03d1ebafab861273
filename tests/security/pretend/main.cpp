// Stands for every program of the security product. With "--service" it is the protection service, with "--stay" it
// just runs, and otherwise it leaves its command line, and then each argument, as the lines of "<program>.started".

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

SERVICE_STATUS_HANDLE g_service;

void Announce(DWORD state) {
  SERVICE_STATUS status{SERVICE_WIN32_OWN_PROCESS, state, SERVICE_ACCEPT_STOP, 0, 0, 0, 0};
  SetServiceStatus(g_service, &status);
}

void WINAPI OnControl(DWORD control) {
  if (control == SERVICE_CONTROL_STOP) Announce(SERVICE_STOPPED);
}

void WINAPI ServiceMain(DWORD, char** arguments) {
  g_service = RegisterServiceCtrlHandlerA(arguments[0], OnControl);
  Announce(SERVICE_RUNNING);
}

bool RecordStart(int count, char** arguments) {
  char program[MAX_PATH];
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  char draft[2 * MAX_PATH];
  char record[2 * MAX_PATH];
  std::snprintf(draft, sizeof draft, "%s.draft", program);
  std::snprintf(record, sizeof record, "%s.started", program);

  FILE* const file = std::fopen(draft, "wb");
  if (!file) return false;
  std::fputs(GetCommandLineA(), file);
  for (int index = 1; index < count; ++index) std::fprintf(file, "\n%s", arguments[index]);
  std::fclose(file);
  return MoveFileA(draft, record);
}

}  // namespace

int main(int count, char** arguments) {
  const char* const mode = count > 1 ? arguments[1] : "";
  if (std::strcmp(mode, "--service") == 0) {
    char name[] = "SentrelRTP";
    const SERVICE_TABLE_ENTRYA services[] = {{name, ServiceMain}, {}};
    return !StartServiceCtrlDispatcherA(services);
  }
  if (std::strcmp(mode, "--stay") == 0) Sleep(INFINITE);
  return !RecordStart(count, arguments);
}
