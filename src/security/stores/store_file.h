// One of the product's enciphered compound files. The product's processes use it too, so every access holds the
// file's named mutex.
#pragma once

#include <sharekit/handle.h>
#include <sharekit/string.h>

#include <span>

// The product's all-users data folder, with a closing backslash. It is made when missing; empty when it cannot be.
CZvStringA GetSentrelDataFolder();

// Enciphers or deciphers in place with the key that we share with the product; false when none is set.
bool ApplyStoreCipher(std::span<BYTE> bytes);

// Until Open has succeeded, everything else answers E_FAIL.
class StoreFile {
 public:
  HRESULT Open(CZvStringA path, const CZvStringA& mutexName);

  HRESULT Read(const char* name, const char* storagePath, void* buffer, DWORD capacity, DWORD* size) const;
  HRESULT Write(const char* name, const char* storagePath, const void* data, DWORD size, DWORD* written) const;
  HRESULT Delete() const;

 private:
  CZvStringA m_path;
  UniqueHandle m_mutex;
};
