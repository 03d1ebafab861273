#include "services/capable_machine.h"

#include <algorithm>

namespace {

constexpr uint64_t kMegabyte = 1 << 20;

// 0 when the system does not say.
int GetLogicalProcessorCount() {
  using Record = SYSTEM_LOGICAL_PROCESSOR_INFORMATION;
  std::vector<Record> records;
  DWORD size = 0;
  while (!GetLogicalProcessorInformation(records.data(), &size)) {
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return 0;
    records.resize(size / sizeof(Record) + 1);
  }
  records.resize(size / sizeof(Record));
  return std::ranges::count(records, RelationProcessorCore, &Record::Relationship);
}

uint64_t GetPhysicalMemory() {
  MEMORYSTATUS status{};
  GlobalMemoryStatus(&status);
  return status.dwTotalPhys;
}

CZvStringW GetProcessorName() {
  wchar_t name[1024];
  DWORD size = sizeof name;
  const LSTATUS status = RegGetValueW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                                      L"ProcessorNameString", RRF_RT_REG_SZ, nullptr, name, &size);
  return status == ERROR_SUCCESS ? name : L"";
}

}  // namespace

bool IsCapableMachine(const MachineTraits& machine) {
  return machine.processorCores > 1 && machine.memoryBytes / kMegabyte > 1024 &&
         !Contains(ToLower(machine.processorName), L"atom");
}

bool IsCapableMachine() {
  static const bool capable = IsCapableMachine({GetLogicalProcessorCount(), GetPhysicalMemory(), GetProcessorName()});
  return capable;
}
