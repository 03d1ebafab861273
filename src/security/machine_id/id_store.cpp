#include "security/machine_id/id_store.h"

#include <sharekit/byte_reader.h>
#include <sharekit/file.h>
#include <shlobj.h>

#include "security/system/environment.h"

namespace {

struct Place {
  int specialFolder;
  LPCWSTR productFolder;
};
constexpr Place kAllUsers{CSIDL_COMMON_APPDATA, LR"(\Ovantic\Desktop)"};
constexpr Place kThisUser{CSIDL_APPDATA, LR"(\Ovantic\Benchpatch)"};

// Makes the folder. Empty when Windows has no such place.
CZvStringW GetIdStorePath(const Place& place) {
  const CZvStringW root = GetSpecialFolder(place.specialFolder, /*create=*/true);
  if (root.empty()) return {};
  FS::CreateDirectoryW(root + place.productFolder);
  return root + place.productFolder + L"\\Global.db";
}

}  // namespace

std::optional<MachineId> ReadIdStore() {
  const CZvStringW shared = GetIdStorePath(kAllUsers);
  auto content = FS::ReadAll(shared);
  if (!content) {
    const CZvStringW own = GetIdStorePath(kThisUser);
    const bool moved = CopyFileW(own.c_str(), shared.c_str(), /*bFailIfExists=*/TRUE);
    if (moved) FS::DeleteFileW(own);
    content = FS::ReadAll(moved ? shared : own);
  }
  return content ? ByteReader(*content).Read<MachineId>() : std::nullopt;
}

bool WriteIdStore(const MachineId& id) {
  return std::ranges::any_of(std::array{kAllUsers, kThisUser}, [&](const Place& place) {
    const CZvStringW path = GetIdStorePath(place);
    return !path.empty() && FS::WriteAtomically(path, id);
  });
}
