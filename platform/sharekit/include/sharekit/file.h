// Files. Every path may begin with an alias:
//
//   platformxtml:   skin\layouts\     platformres:   skin\pictures\     GlobalSysMisc:   Misc\ in the profile
//   platformmisc:   skin\misc\        sysres:        skin\system\       (the skin lies beside the platform's DLLs)
#pragma once

#include <sharekit/buffer.h>
#include <sharekit/string.h>

#include <optional>

namespace FS {

// The real path; one without an alias comes back as it is.
SHAREKIT_API CZvStringW ConvertToPureFile(std::wstring_view path);

// Adds an alias ("name:") or points one at another folder; an empty folder undoes that.
SHAREKIT_API void SetPathAlias(std::wstring_view alias, std::wstring_view folder);

// Everything before the last separator.
SHAREKIT_API CZvStringW GetParentDirectory(std::wstring_view path);

SHAREKIT_API bool IsFileExist(std::wstring_view path);
SHAREKIT_API bool IsDirectoryExist(std::wstring_view path);

// Makes the folders above it too; true when the folder is there afterwards.
SHAREKIT_API bool CreateDirectoryW(std::wstring_view path);
SHAREKIT_API bool DeleteFileW(std::wstring_view path);
// With all that is in it; true when the folder is gone afterwards.
SHAREKIT_API bool DeleteDirectory(std::wstring_view path);

// The real paths of a folder's files, sorted by name.
SHAREKIT_API std::vector<CZvStringW> ListFiles(std::wstring_view folder);

SHAREKIT_API std::optional<uint64_t> GetFileSize(std::wstring_view path);

// Nothing also when the file is too large to be held in memory.
SHAREKIT_API std::optional<CZvBuffer> ReadAll(std::wstring_view path);

// Renames a damaged file to "<name>.damaged", or "<name>.damaged2" and on where that is taken, so that the next reader
// starts afresh and the content is still there to be looked at. The new path; nothing when the file could not be moved.
SHAREKIT_API std::optional<CZvStringW> SetAside(std::wstring_view path);

// Writes beside the file and renames, so that it holds either its old content or all of the new. Makes the folder.
// When it fails, GetLastError says why.
SHAREKIT_API bool WriteAtomically(std::wstring_view path, ByteSpan bytes);

}  // namespace FS
