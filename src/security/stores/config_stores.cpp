#include "security/stores/config_stores.h"

#include "security/stores/storage_value.h"
#include "security/stores/store_settings.h"
#include "security/system/environment.h"

namespace {

constexpr char kMainStoreFile[] = "SMConfig.dat";
constexpr char kRtpStoragePath[] = R"(Medrix\MxRtp\Hips)";

}  // namespace

STDMETHODIMP CConfigFile::Init(DWORD) {
  return m_store.Open(GetSentrelDataFolder() + kMainStoreFile, ReadStoreSetting(StoreSetting::kRtpMutex));
}

STDMETHODIMP CConfigFile::Read(const char* name, void* buffer, DWORD capacity, DWORD* size) {
  if (size) *size = 0;
  return m_store.Read(name, kRtpStoragePath, buffer, capacity, size);
}

STDMETHODIMP CConfigFile::Write(const char* name, const void* data, DWORD size, DWORD* written) {
  return m_store.Write(name, kRtpStoragePath, data, size, written);
}

STDMETHODIMP CConfigMgrImp::Init(DWORD) {
  if (m_mutexName.empty()) m_mutexName = ReadStoreSetting(StoreSetting::kDefaultMutex);
  if (m_file.empty()) m_file = GetSentrelDataFolder() + kMainStoreFile;
  return m_store.Open(m_file, m_mutexName);
}

STDMETHODIMP CConfigMgrImp::SetFile(const char* file, const char* mutexName) {
  if (!file) return E_FAIL;
  m_file = file;
  m_mutexName = mutexName ? mutexName : "";
  const HRESULT result = FileExistsA(m_file) ? IsStorageFile(file) : S_OK;
  Init(0);
  return result;
}
