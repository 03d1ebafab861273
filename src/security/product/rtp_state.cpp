#include "security/product/rtp_state.h"

#include <com/class_factory.h>
#include <sharekit/byte_reader.h>
#include <winsvc.h>

#include <vector>

#include "security/product/installation.h"
#include "security/product/layout.h"
#include "security/system/ansi_text.h"
#include "security/system/environment.h"
#include "security/system/registry.h"

namespace {

constexpr DWORD kDriverBuilds[] = {2195, 2600, 3790, 6000, 6001, 6002, 7000, 7600, 7601};

using QuerySystemInformation = DWORD NTAPI(ULONG kind, void* buffer, ULONG size, ULONG* needed);
constexpr ULONG kSystemModuleInformation = 11;
constexpr DWORD kStatusInfoLengthMismatch = 0xC0000004;
constexpr DWORD kStatusProcedureNotFound = 0xC000007A;
constexpr ULONG kFirstModuleListSize = 4096;

struct KernelModule {
  BYTE placement[28];
  char imageName[256];
};
static_assert(sizeof(KernelModule) == 284);

void CloseService(SC_HANDLE service) { CloseServiceHandle(service); }
using UniqueService = UniqueResource<SC_HANDLE, CloseService>;

// What a probe found, or the error that kept it from looking.
template <class T>
struct Probed {
  T value{};
  DWORD error = ERROR_SUCCESS;
};

RtpStateItem Judge(RtpItem id, bool holds, DWORD error, RtpItemState whenUnreadable) {
  if (error != ERROR_SUCCESS) return {id, whenUnreadable, error};
  return {id, holds ? RtpItemState::Yes : RtpItemState::No};
}

bool ListsModule(ByteSpan list, const CZvStringA& imagePath) {
  ByteReader reader(list);
  for (DWORD left = reader.Read<DWORD>().value_or(0); left > 0; --left) {
    const auto module = reader.Read<KernelModule>();
    if (!module) break;
    if (_stricmp(CZvStringA(UpToTerminator(module->imageName)).c_str(), imagePath.c_str()) == 0) return true;
  }
  return false;
}

// A device that refuses us, or is in trouble, still has a driver behind it.
bool ProbeDriverDevice() {
  const bool hasGlobalNames = LOBYTE(GetVersion()) >= 5;
  const CZvStringA name = CZvStringA(hasGlobalNames ? R"(\\.\Global\)" : R"(\\.\)") + Sentrel::kDriverService;
  const UniqueHandle device(
      CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  return device || GetLastError() == ERROR_ACCESS_DENIED || GetLastError() == ERROR_GEN_FAILURE;
}

// Opens the service for a query that answers false, and sets the last error, when it fails.
template <class T, class Query>
Probed<T> ProbeService(const char* name, Query query) {
  Probed<T> probed;
  const UniqueService manager(OpenSCManagerA(nullptr, nullptr, GENERIC_READ));
  const UniqueService service(manager ? OpenServiceA(manager.Get(), name, GENERIC_READ) : nullptr);
  if (!service || !query(service.Get(), probed.value)) probed.error = GetLastError();
  return probed;
}

Probed<SERVICE_STATUS_PROCESS> QueryServiceStatusOf(const char* name) {
  return ProbeService<SERVICE_STATUS_PROCESS>(name, [](SC_HANDLE service, SERVICE_STATUS_PROCESS& status) {
    DWORD size = 0;
    return QueryServiceStatusEx(service, SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status), sizeof status,
                                &size);
  });
}

struct ServiceConfig {
  DWORD startType;
  DWORD serviceType;
};

Probed<ServiceConfig> QueryServiceConfigOf(const char* name) {
  return ProbeService<ServiceConfig>(name, [](SC_HANDLE service, ServiceConfig& config) {
    DWORD size = 0;
    if (!QueryServiceConfigA(service, nullptr, 0, &size) && GetLastError() != ERROR_INSUFFICIENT_BUFFER) return false;
    // The record is followed by its texts.
    std::vector<QUERY_SERVICE_CONFIGA> buffer(size / sizeof(QUERY_SERVICE_CONFIGA) + 1);
    if (!QueryServiceConfigA(service, buffer.data(), size, &size)) return false;
    config = {buffer.front().dwStartType, buffer.front().dwServiceType};
    return true;
  });
}

class CRtpStateDetector {
 public:
  std::array<RtpStateItem, 4> CheckDriverItems(const CZvStringA& installDir) const {
    using enum RtpItemState;
    const MachineKey key(Sentrel::kDriverKey, KEY_READ);
    const auto judge = [&](RtpItem id, bool holds, const RegValue& value, RtpItemState whenUnreadable) {
      return Judge(id, holds, value.error, key.Error() == ERROR_SUCCESS ? whenUnreadable : DriverKeyUnreadable);
    };
    const RegValue start = key.Query("Start", sizeof(DWORD));
    const RegValue type = key.Query("Type", sizeof(DWORD));
    const RegValue folder = key.Query(Sentrel::kInstallDir, MAX_PATH);
    const RegValue image = key.Query("ImagePath", MAX_PATH);
    const bool sameFolder = lstrcmpiA(folder.Text().c_str(), installDir.c_str()) == 0;
    return {
        image ? CheckDriverLoaded(image.Text()) : judge(RtpItem::DriverLoaded, false, image, ImagePathUnreadable),
        judge(RtpItem::DriverStartsWithSystem, start.Number() == SERVICE_SYSTEM_START, start, StartUnreadable),
        judge(RtpItem::DriverIsKernelDriver, type.Number() == SERVICE_KERNEL_DRIVER, type, TypeUnreadable),
        judge(RtpItem::DriverFolderMatches, sameFolder, folder, InstallDirUnreadable),
    };
  }

  static std::array<RtpStateItem, 3> CheckServiceItems() {
    using enum RtpItemState;
    constexpr DWORD kExpectedType = SERVICE_WIN32_OWN_PROCESS | SERVICE_INTERACTIVE_PROCESS;
    const auto [status, statusError] = QueryServiceStatusOf(Sentrel::kRtpService);
    const auto [config, error] = QueryServiceConfigOf(Sentrel::kRtpService);
    return {
        Judge(RtpItem::ServiceStartsAutomatically, config.startType == SERVICE_AUTO_START, error,
              ServiceConfigUnreadable),
        Judge(RtpItem::ServiceRuns, status.dwCurrentState == SERVICE_RUNNING, statusError, ServiceStatusUnreadable),
        Judge(RtpItem::ServiceIsInteractive, config.serviceType == kExpectedType, error, ServiceConfigUnreadable),
    };
  }

 private:
  // The kernel may spell the path differently from the registry, so the device gets the last word.
  RtpStateItem CheckDriverLoaded(const CZvStringA& imagePath) const {
    const auto [listed, error] = FindLoadedModule(imagePath);
    const bool loaded = error == ERROR_SUCCESS && (listed || ProbeDriverDevice());
    return Judge(RtpItem::DriverLoaded, loaded, error, RtpItemState::ModuleListUnreadable);
  }

  Probed<bool> FindLoadedModule(const CZvStringA& imagePath) const {
    auto* const query = FindExport<QuerySystemInformation>(m_ntdll.Get(), "NtQuerySystemInformation");
    if (!query) return {.error = kStatusProcedureNotFound};

    std::vector<BYTE> list;
    ULONG needed = kFirstModuleListSize;
    DWORD status = kStatusInfoLengthMismatch;
    while (status == kStatusInfoLengthMismatch && needed > list.size()) {
      list.resize(needed);
      status = query(kSystemModuleInformation, list.data(), needed, &needed);
    }
    return {status == 0 && ListsModule(list, imagePath), status};
  }

  const UniqueModule m_ntdll = LoadSystemLibrary(L"ntdll.dll");
};

}  // namespace

std::optional<RtpStateSnapshot> GetRtpState(const CZvStringA& installDir) {
  if (installDir.empty()) return std::nullopt;
  const CRtpStateDetector detector;
  RtpStateSnapshot snapshot{};
  const auto afterDriverItems = std::ranges::copy(detector.CheckDriverItems(installDir), snapshot.begin()).out;
  std::ranges::copy(detector.CheckServiceItems(), afterDriverItems);
  return snapshot;
}

bool IsDriverCheckedOs(DWORD buildNumber, bool isWow64) {
  return !isWow64 && std::ranges::count(kDriverBuilds, buildNumber) > 0;
}

bool IsProtectionInOrder(const RtpStateSnapshot& snapshot, bool driverCounts) {
  return std::ranges::all_of(snapshot, [&](const RtpStateItem& item) {
    switch (item.id) {
      case RtpItem::DriverStartsWithSystem:
      case RtpItem::DriverIsKernelDriver: return true;
      case RtpItem::DriverLoaded:
      case RtpItem::DriverFolderMatches: return !driverCounts || item.state == RtpItemState::Yes;
      default: return item.state == RtpItemState::Yes;
    }
  });
}

SentrelRtpStatus QueryRtpRunStatus() {
  const auto snapshot = GetRtpState(ReadProductRegString(Sentrel::kInstallDir).value_or(""));
  const auto os = GetOsVersion();
  const bool driverCounts = os && IsDriverCheckedOs(os->dwBuildNumber, IsWow64());
  return snapshot && IsProtectionInOrder(*snapshot, driverCounts) ? SentrelRtpStatus::InOrder
                                                                  : SentrelRtpStatus::NotInOrder;
}
