#include "security/stores/storage_value.h"

#include <com/ptr.h>

#include <vector>

#include "security/system/ansi_text.h"
#include "security/system/environment.h"

namespace {

constexpr DWORD kReadMode = STGM_READ | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kWriteMode = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

// A value's stream, with the storages above it: a stream is usable only while they are open.
class OpenValue {
 public:
  OpenValue() = default;
  OpenValue(const OpenValue&) = delete;
  OpenValue& operator=(const OpenValue&) = delete;
  ~OpenValue() {
    m_stream.Reset();
    while (!m_storages.empty()) m_storages.pop_back();
  }

  // For writing, creates whatever does not open. Creating never replaces what is there.
  HRESULT Open(const CZvStringW& file, const CZvStringW& storagePath, const CZvStringW& name, DWORD mode) {
    const bool create = mode == kWriteMode;
    CComPtr<IStorage> storage;
    HRESULT result = StgOpenStorage(file.c_str(), nullptr, mode, nullptr, 0, &storage);
    if (FAILED(result) && create) result = StgCreateDocfile(file.c_str(), mode, 0, &storage);
    if (FAILED(result)) return result;

    for (const std::wstring_view step : Split(storagePath, L'\\')) {
      if (step.empty()) continue;
      const CZvStringW child(step);
      IStorage* const parent = m_storages.emplace_back(storage);
      result = parent->OpenStorage(child.c_str(), nullptr, mode, nullptr, 0, &storage);
      if (FAILED(result) && create) result = parent->CreateStorage(child.c_str(), mode, 0, 0, &storage);
      if (FAILED(result)) return result;
    }

    m_storages.push_back(storage);
    result = storage->OpenStream(name.c_str(), nullptr, mode, 0, &m_stream);
    return FAILED(result) && create ? storage->CreateStream(name.c_str(), mode, 0, 0, &m_stream) : result;
  }

  HRESULT Read(void* buffer, DWORD capacity, DWORD& size) const {
    STATSTG stat{};
    if (const HRESULT result = m_stream->Stat(&stat, STATFLAG_NONAME); FAILED(result)) return result;
    if (stat.cbSize.QuadPart > capacity) {
      size = stat.cbSize.LowPart;
      return TYPE_E_BUFFERTOOSMALL;
    }
    size = 0;
    return stat.cbSize.QuadPart == 0 ? S_OK : m_stream->Read(buffer, capacity, &size);
  }

  HRESULT Write(const void* data, DWORD size, DWORD& written) const {
    written = 0;
    const HRESULT result = size == 0 ? S_OK : m_stream->Write(data, size, &written);
    if (FAILED(result)) return result;
    // A shorter value must not leave the end of the old one behind.
    return written == size ? m_stream->SetSize({.QuadPart = size}) : STG_E_WRITEFAULT;
  }

 private:
  std::vector<CComPtr<IStorage>> m_storages;
  CComPtr<IStream> m_stream;
};

}  // namespace

HRESULT ReadStorageValue(const char* file, const char* storagePath, const char* name, void* buffer, DWORD capacity,
                         DWORD* size) {
  if (!file || !storagePath || !name || !size) return E_FAIL;
  OpenValue value;
  const HRESULT result = value.Open(AnsiToWide(file), AnsiToWide(storagePath), AnsiToWide(name), kReadMode);
  return FAILED(result) ? result : value.Read(buffer, capacity, *size);
}

HRESULT WriteStorageValue(const char* file, const char* storagePath, const char* name, const void* data, DWORD size,
                          DWORD* written) {
  if (!file || !storagePath || !name || !written) return E_FAIL;
  OpenValue value;
  const HRESULT result = value.Open(AnsiToWide(file), AnsiToWide(storagePath), AnsiToWide(name), kWriteMode);
  return FAILED(result) ? result : value.Write(data, size, *written);
}

HRESULT IsStorageFile(const char* file) {
  const ComScope com;
  return StgIsStorageFile(AnsiToWide(file).c_str());
}
