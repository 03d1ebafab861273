#include "pretend_product.h"

#include <sharekit/file.h>
#include <sharekit/system.h>
#include <wincrypt.h>
#include <winsvc.h>

#include "support/test_clock.h"

namespace {

constexpr char kService[] = "SentrelRTP";

void CloseService(SC_HANDLE handle) { CloseServiceHandle(handle); }
using Service = UniqueResource<SC_HANDLE, CloseService>;

Service OpenManager() { return Service(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS)); }
Service OpenRtpService() { return Service(OpenServiceA(OpenManager().Get(), kService, SERVICE_ALL_ACCESS)); }

bool ServiceReaches(const Service& service, DWORD state) {
  return PumpUntil([&] {
    SERVICE_STATUS status{};
    return QueryServiceStatus(service.Get(), &status) && status.dwCurrentState == state;
  });
}

}  // namespace

CZvStringA TestPath(std::string_view name) {
  return WideToAnsi(FS::GetParentDirectory(Util::Sys::GetProfileDir())).append("\\").append(name);
}

CZvStringA Sample(std::string_view name) {
  return WideToAnsi(Util::Sys::GetEnvironmentText(L"SECURITY_SAMPLES")).append("\\").append(name);
}

void WriteTestFile(const CZvStringA& path, ByteSpan content) {
  ASSERT_TRUE(FS::WriteAtomically(AnsiToWide(path), content)) << path;
}

void SetMachineValue(const char* key, const char* name, DWORD type, ByteSpan data) {
  ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, key, name, type, data.data(), data.size()), ERROR_SUCCESS);
}

void SetMachineValue(const char* key, const char* name, const CZvStringA& text) {
  SetMachineValue(key, name, REG_SZ, AsBytes(text.c_str(), text.size() + 1));
}

void SetMachineValue(const char* key, const char* name, DWORD number) {
  SetMachineValue(key, name, REG_DWORD, BytesOf(number));
}

void DeleteMachineValue(const char* key, const char* name) { RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, key, name); }

PretendProduct::PretendProduct() {
  Uninstall();
  SetEnvironmentVariableA("ALLUSERSPROFILE", TestPath("All Users").c_str());
}

PretendProduct::~PretendProduct() { Uninstall(); }

void PretendProduct::Uninstall() {
  if (const Service service = OpenRtpService()) {
    SERVICE_STATUS status{};
    ControlService(service.Get(), SERVICE_CONTROL_STOP, &status);
    EXPECT_TRUE(ServiceReaches(service, SERVICE_STOPPED));
    DeleteService(service.Get());
  }
  EXPECT_TRUE(PumpUntil([] { return !OpenRtpService(); }));
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kProductKey);
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kDriverKey);
  DeleteMachineValue(kRunKey, " SentrelTray");
}

// The root stays in the store: its key is thrown away with the run, and so is the store.
void PretendProduct::TrustTestRoot() {
  const CZvBuffer root = FS::ReadAll(AnsiToWide(Sample("root.cer"))).value();
  ASSERT_TRUE(CertAddEncodedCertificateToSystemStoreA("ROOT", root.GetData(), root.GetSize()));
}

void PretendProduct::Install(std::string_view folderName) {
  folder = TestPath(folderName);
  SetMachineValue(kProductKey, "InstallDir", folder);
  SetMachineValue(kProductKey, "ExeString", folder + "\\SentrelMgr.exe");
  SetMachineValue(kProductKey, "Version", "4.6.2.8");
  Put("SentrelRTP.exe", "signed1.exe");
  Put("SentrelTray.exe", "signed2.exe");
  Put("SentrelMgr.exe", "signed3.exe");
  Put("SMUpdate\\SentrelUpdate.exe", "signed4.exe");
}

void PretendProduct::Put(const char* file, const char* sample) const {
  const CZvStringA path = folder + '\\' + file;
  if (sample) return WriteTestFile(path, FS::ReadAll(AnsiToWide(Sample(sample))).value());
  ASSERT_TRUE(DeleteFileA(path.c_str())) << path;
}

void PretendProduct::InstallDriver(const char* imagePath) const {
  SetMachineValue(kDriverKey, "Start", SERVICE_SYSTEM_START);
  SetMachineValue(kDriverKey, "Type", SERVICE_KERNEL_DRIVER);
  SetMachineValue(kDriverKey, "InstallDir", WideToAnsi(ToUpper(AnsiToWide(folder))));
  SetMachineValue(kDriverKey, "ImagePath", imagePath);
}

void PretendProduct::InstallService(DWORD startType) const {
  const CZvStringA command = '"' + folder + "\\SentrelRTP.exe\" --service";
  ASSERT_TRUE(
      Service(CreateServiceA(OpenManager().Get(), kService, kService, SERVICE_ALL_ACCESS,
                             SERVICE_WIN32_OWN_PROCESS | SERVICE_INTERACTIVE_PROCESS, startType, SERVICE_ERROR_IGNORE,
                             command.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr)));
}

void PretendProduct::StartRtpService() {
  const Service service = OpenRtpService();
  ASSERT_TRUE(StartServiceA(service.Get(), 0, nullptr)) << GetLastError();
  ASSERT_TRUE(ServiceReaches(service, SERVICE_RUNNING));
}
