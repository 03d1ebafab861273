#include <sharekit/file.h>
#include <sharekit/system.h>

#include <map>
#include <mutex>

namespace {

std::mutex g_aliasMutex;
std::map<CZvStringW, CZvStringW> g_aliases;  // By lower-case alias.

std::optional<CZvStringW> FolderOf(const CZvStringW& alias) {
  {
    const std::lock_guard lock(g_aliasMutex);
    if (const auto found = g_aliases.find(alias); found != g_aliases.end()) return found->second;
  }
  constexpr std::pair<std::wstring_view, LPCWSTR> kSkinFolders[] = {{L"platformxtml:", L"layouts"},
                                                                    {L"platformres:", L"pictures"},
                                                                    {L"platformmisc:", L"misc"},
                                                                    {L"sysres:", L"system"}};
  for (const auto& [name, folder] : kSkinFolders) {
    if (alias == name) return Util::Sys::GetInstallDir() + L"\\skin\\" + folder;
  }
  if (alias == L"globalsysmisc:") return Util::Sys::GetGlobalSysDir();
  return std::nullopt;
}

}  // namespace

CZvStringW FS::ConvertToPureFile(std::wstring_view path) {
  const size_t aliasLength = path.find(L':') + 1;
  const auto folder = FolderOf(ToLower(path.substr(0, aliasLength)));
  return folder ? *folder + L'\\' + CZvStringW(path.substr(aliasLength)) : CZvStringW(path);
}

void FS::SetPathAlias(std::wstring_view alias, std::wstring_view folder) {
  const std::lock_guard lock(g_aliasMutex);
  if (folder.empty()) {
    g_aliases.erase(ToLower(alias));
  } else {
    g_aliases[ToLower(alias)] = folder;
  }
}
