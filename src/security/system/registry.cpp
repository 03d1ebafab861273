#include "security/system/registry.h"

#include "security/system/ansi_text.h"

namespace {

constexpr DWORD kMaxTextSize = 256;

}  // namespace

CZvStringA RegValue::Text() const { return CZvStringA(UpToTerminator(AsChars(data))); }

DWORD RegValue::Number() const {
  DWORD number = 0;
  std::copy_n(data.begin(), std::min(data.size(), sizeof number), reinterpret_cast<BYTE*>(&number));
  return number;
}

MachineKey::MachineKey(const char* path, REGSAM access)
    : m_error(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, access, m_key.Put())) {}

RegValue MachineKey::Query(const char* name, DWORD capacity) const {
  if (m_error != ERROR_SUCCESS) return {.error = m_error};
  RegValue value{.data = std::vector<BYTE>(capacity)};
  DWORD size = capacity;
  value.error = RegQueryValueExA(m_key.Get(), name, nullptr, &value.type, value.data.data(), &size);
  value.data.resize(value ? size : 0);
  return value;
}

std::optional<CZvStringW> MachineKey::QueryWideText(LPCWSTR name, DWORD capacity) const {
  CZvStringW text(capacity / sizeof(wchar_t), L'\0');
  DWORD type = REG_NONE;
  const bool read = m_key && RegQueryValueExW(m_key.Get(), name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                                              &capacity) == ERROR_SUCCESS;
  if (!read || type != REG_SZ) return std::nullopt;
  return CZvStringW(UpToTerminator<wchar_t>(text));
}

std::optional<CZvStringA> ReadRegString(const char* keyPath, const char* name) {
  const RegValue value = MachineKey(keyPath).Query(name, kMaxTextSize);
  return value ? std::optional(value.Text()) : std::nullopt;
}

std::optional<DWORD> ReadRegDword(const char* keyPath, const char* name) {
  const RegValue value = MachineKey(keyPath).Query(name, sizeof(DWORD));
  return value ? std::optional(value.Number()) : std::nullopt;
}

std::optional<CZvStringA> QueryRegStringValue(const char* keyPath, const char* name) {
  const RegValue value = MachineKey(keyPath).Query(name, MAX_PATH);
  const bool isText = value.type == REG_SZ || value.type == REG_EXPAND_SZ;
  if (!value || !isText || !AsChars(value.data).ends_with('\0')) return std::nullopt;
  return value.Text();
}
