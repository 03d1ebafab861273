// Reads values under HKEY_LOCAL_MACHINE. The registry does not promise that a text is terminated; these readers do.
#pragma once

#include <sharekit/handle.h>
#include <sharekit/string.h>

#include <optional>
#include <vector>

struct RegValue {
  LSTATUS error = ERROR_SUCCESS;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;

  explicit operator bool() const { return error == ERROR_SUCCESS; }
  CZvStringA Text() const;
  DWORD Number() const;
};

class MachineKey {
 public:
  explicit MachineKey(const char* path, REGSAM access = KEY_QUERY_VALUE);

  // Why the key did not open; every query then fails with the same error.
  LSTATUS Error() const { return m_error; }

  // A value of more than `capacity` bytes fails.
  RegValue Query(const char* name, DWORD capacity) const;
  // Only a REG_SZ.
  std::optional<CZvStringW> QueryWideText(LPCWSTR name, DWORD capacity) const;

 private:
  UniqueRegKey m_key;
  LSTATUS m_error;
};

// These two do not look at the value's type. A text may have 256 bytes.
std::optional<CZvStringA> ReadRegString(const char* keyPath, const char* name);
std::optional<DWORD> ReadRegDword(const char* keyPath, const char* name);

// Only a REG_SZ or REG_EXPAND_SZ that is terminated.
std::optional<CZvStringA> QueryRegStringValue(const char* keyPath, const char* name);
