#include <sharekit/module_config.h>

#include <sharekit/system.h>

#include <map>
#include <mutex>

#include "key_value_file.h"

namespace {

// What tells a file that has changed from the one that was read.
struct FileStamp {
  uint64_t size = 0;
  uint64_t written = 0;

  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const CZvStringW& path) {
  WIN32_FILE_ATTRIBUTE_DATA file;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &file)) return std::nullopt;
  return FileStamp{uint64_t{file.nFileSizeHigh} << 32 | file.nFileSizeLow,
                   uint64_t{file.ftLastWriteTime.dwHighDateTime} << 32 | file.ftLastWriteTime.dwLowDateTime};
}

// Each file is read once, and again only when it changes: a setting is asked for many times at every login.
class ParsedFiles {
 public:
  std::vector<KeyValue> Entries(const CZvStringW& path) {
    const std::lock_guard lock(m_mutex);
    const auto stamp = StampOf(path);
    if (!stamp) return {};
    auto& [readAt, entries] = m_files[path];
    if (readAt != stamp) {
      // Until a file that cannot be read now has been read, what was read of it before holds.
      auto read = ReadKeyValueFile(path);
      if (!read) return entries;
      entries = std::move(*read);
      // Stamped as it was before the read, so that a file replaced meanwhile is read again at the next setting.
      readAt = stamp;
    }
    return entries;
  }

 private:
  std::mutex m_mutex;
  std::map<CZvStringW, std::pair<std::optional<FileStamp>, std::vector<KeyValue>>> m_files;
};

ParsedFiles g_files;

}  // namespace

DataBag ModuleConfig::GetConfigFieldData(std::wstring_view module, std::wstring_view field) {
  DataBag values;
  for (const CZvStringW& folder : {Util::Sys::GetInstallDir(), Util::Sys::GetProfileDir()}) {
    for (const KeyValue& entry : g_files.Entries(folder + L'\\' + CZvStringW(module) + L".ini")) {
      if (!EqualsNoCase(entry.section, field)) continue;
      if (!values) values = DataBag::Create();
      values.Set(Key<CZvStringW>{entry.name.c_str()}, entry.value);
    }
  }
  return values;
}
