#include "security/stores/store_file.h"

#include <sharekit/file.h>
#include <sharekit/named_mutex.h>

#include <vector>

#include "security/stores/rc4.h"
#include "security/stores/storage_value.h"
#include "security/stores/store_settings.h"
#include "security/system/ansi_text.h"
#include "security/system/environment.h"

namespace {

// No DACL at all, so that the product's service and every user's programs can open the same mutex.
SECURITY_ATTRIBUTES* GetNullDaclSecurityAttributes() {
  static SECURITY_DESCRIPTOR descriptor;
  static SECURITY_ATTRIBUTES attributes{.nLength = sizeof attributes, .lpSecurityDescriptor = &descriptor};
  static const bool usable = GetOsVersion().value_or(OSVERSIONINFOA{}).dwPlatformId != VER_PLATFORM_WIN32_WINDOWS &&
                             InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
                             SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, FALSE);
  return usable ? &attributes : nullptr;
}

}  // namespace

CZvStringA GetSentrelDataFolder() {
  char folder[MAX_PATH];
  const DWORD size =
      ExpandEnvironmentStringsA(R"(%ALLUSERSPROFILE%\Application Data\Ovantic\SentrelMgr)", folder, MAX_PATH - 1);
  if (size == 0 || size >= MAX_PATH || !FS::CreateDirectoryW(AnsiToWide(folder))) return {};
  return CZvStringA(folder) + '\\';
}

bool ApplyStoreCipher(std::span<BYTE> bytes) {
  return bytes.empty() || Rc4Crypt(AsBytes(ReadStoreSetting(StoreSetting::kKey)), bytes, bytes) == Rc4Result::Done;
}

HRESULT StoreFile::Open(CZvStringA path, const CZvStringA& mutexName) {
  *this = {};
  const HANDLE mutex = CreateMutexA(GetNullDaclSecurityAttributes(), FALSE, mutexName.c_str());
  // Without the right to the mutex the store still works; the file's exclusive share mode then keeps it whole.
  if (!mutex && GetLastError() != ERROR_ACCESS_DENIED) return E_FAIL;
  m_mutex = UniqueHandle(mutex);
  m_path = std::move(path);
  return S_OK;
}

HRESULT StoreFile::Read(const char* name, const char* storagePath, void* buffer, DWORD capacity, DWORD* size) const {
  if (m_path.empty()) return E_FAIL;
  const MutexLock lock = LockMutex(m_mutex.Get(), kWaitForever);
  const HRESULT result = ReadStorageValue(m_path.c_str(), storagePath, name, buffer, capacity, size);
  return FAILED(result) || ApplyStoreCipher({static_cast<BYTE*>(buffer), *size}) ? result : E_FAIL;
}

HRESULT StoreFile::Write(const char* name, const char* storagePath, const void* data, DWORD size,
                         DWORD* written) const {
  const ByteSpan plain = data ? AsBytes(data, size) : ByteSpan();
  std::vector<BYTE> bytes(plain.begin(), plain.end());
  if (m_path.empty() || !ApplyStoreCipher(bytes)) return E_FAIL;
  const MutexLock lock = LockMutex(m_mutex.Get(), kWaitForever);
  return WriteStorageValue(m_path.c_str(), storagePath, name, bytes.data(), static_cast<DWORD>(bytes.size()), written);
}

HRESULT StoreFile::Delete() const {
  const MutexLock lock = LockMutex(m_mutex.Get(), kWaitForever);
  return !m_path.empty() && DeleteFileA(m_path.c_str()) ? S_OK : E_FAIL;
}
