// Whether the machine can afford the login window's animations.
#pragma once

#include <sharekit/string.h>

#include <cstdint>

struct MachineTraits {
  int processorCores;
  uint64_t memoryBytes;
  CZvStringW processorName;
};

// More than one core, more than a gigabyte, and no netbook processor.
bool IsCapableMachine(const MachineTraits& machine);
// For this machine, which is examined once.
bool IsCapableMachine();
