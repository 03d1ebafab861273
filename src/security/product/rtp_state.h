// Whether the product's kernel driver and its real-time-protection service are set up and running as it expects.
#pragma once

#include <sharekit/string.h>
#include <signdeck/sentrel_mgr.h>

#include <array>
#include <optional>

enum class RtpItem : DWORD {
  DriverLoaded = 0x1001,
  DriverStartsWithSystem = 0x1002,
  DriverIsKernelDriver = 0x1003,
  DriverFolderMatches = 0x1004,
  ServiceStartsAutomatically = 0x2001,
  ServiceRuns = 0x2002,
  ServiceIsInteractive = 0x2003,
};

// The states from 10 up come with the error that Windows gave.
enum class RtpItemState : DWORD {
  Yes = 1,
  No = 2,
  DriverKeyUnreadable = 10,
  StartUnreadable = 11,
  TypeUnreadable = 12,
  InstallDirUnreadable = 13,
  ImagePathUnreadable = 14,
  ModuleListUnreadable = 15,
  ServiceConfigUnreadable = 30,
  ServiceStatusUnreadable = 31,
};

struct RtpStateItem {
  RtpItem id;
  RtpItemState state;
  DWORD error;
};

// In the order of the ids.
using RtpStateSnapshot = std::array<RtpStateItem, 7>;
static_assert(sizeof(RtpStateSnapshot) == 84);

// Empty for an empty folder.
std::optional<RtpStateSnapshot> GetRtpState(const CZvStringA& installDir);

// The driver exists only for the 32-bit editions of certain builds of Windows.
bool IsDriverCheckedOs(DWORD buildNumber, bool isWow64);

bool IsProtectionInOrder(const RtpStateSnapshot& snapshot, bool driverCounts);

SentrelRtpStatus QueryRtpRunStatus();
