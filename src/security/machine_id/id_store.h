// The file that keeps a made-up identifier for a machine without a hardware address. It lives with the data of all
// users or, where that cannot be written, with this user's.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

using MachineId = std::array<BYTE, 16>;

// Moves a file that only the user has to the place for all users.
std::optional<MachineId> ReadIdStore();
bool WriteIdStore(const MachineId& id);
