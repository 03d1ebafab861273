#include <sharekit/string_bundle.h>

#include <sharekit/file.h>
#include <sharekit/log.h>
#include <sharekit/system.h>

#include <map>
#include <mutex>
#include <set>

#include "key_value_file.h"

namespace {

CZvStringW WithLineBreaks(CZvStringW text) {
  for (size_t at = text.find(L"\\n"); at != text.npos; at = text.find(L"\\n", at)) text.replace(at, 2, L"\n");
  return text;
}

class Bundles {
 public:
  LPCWSTR Find(std::wstring_view key) {
    const std::lock_guard lock(m_mutex);
    LoadBundleOf(key);
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : found->second;
  }

  void Set(std::wstring_view key, std::wstring_view text) {
    const std::lock_guard lock(m_mutex);
    LoadBundleOf(key);
    Store(CZvStringW(key), CZvStringW(text));
  }

 private:
  void LoadBundleOf(std::wstring_view key) {
    const CZvStringW bundle(key.substr(0, key.find(L':')));
    if (!m_loaded.insert(bundle).second) return;
    for (const CZvStringW& file : FS::ListFiles(Util::Sys::GetInstallDir() + L"\\skin\\strings\\" + bundle)) {
      for (const KeyValue& entry : ReadKeyValueFile(file).value_or(std::vector<KeyValue>()))
        Store(bundle + L':' + entry.name, WithLineBreaks(entry.value));
    }
  }

  void Store(const CZvStringW& key, CZvStringW text) {
    m_entries[key] = m_texts.insert(std::move(text)).first->c_str();
  }

  std::mutex m_mutex;
  std::set<CZvStringW> m_loaded;
  std::set<CZvStringW> m_texts;  // Only grows: callers keep pointers into it.
  std::map<CZvStringW, LPCWSTR, std::less<>> m_entries;
};

Bundles g_bundles;

}  // namespace

LPCWSTR ZvStringBundle::LoadStringW(std::wstring_view key) {
  if (const LPCWSTR text = g_bundles.Find(key)) return text;
  ZvLog::Write(L"StringBundle", L"no text for " + CZvStringW(key));
  return L"";
}

void ZvStringBundle::SetString(std::wstring_view key, std::wstring_view text) { g_bundles.Set(key, text); }

LCID NLS::GetLCID() { return MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT); }
