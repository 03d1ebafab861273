#include <sharekit/file.h>

#include <sharekit/handle.h>
#include <sharekit/secret.h>

#include <algorithm>

namespace {

// Far above any file of the client, and far below what would exhaust a 32-bit process.
constexpr LONGLONG kMaxFileSize = 256 * 1024 * 1024;

struct Entry {
  CZvStringW path;
  DWORD attributes;

  bool IsDirectory() const { return attributes & FILE_ATTRIBUTE_DIRECTORY; }
};

std::vector<Entry> ListEntries(std::wstring_view folder) {
  CZvStringW prefix = FS::ConvertToPureFile(folder);
  if (prefix.empty()) return {};
  if (!prefix.ends_with(L'\\')) prefix += L'\\';

  std::vector<Entry> entries;
  WIN32_FIND_DATAW found;
  const UniqueSearch search(FindFirstFileW((prefix + L'*').c_str(), &found));
  for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &found)) {
    const std::wstring_view name = found.cFileName;
    if (name != L"." && name != L"..") entries.push_back({prefix + found.cFileName, found.dwFileAttributes});
  }
  return entries;
}

std::optional<Entry> Inspect(std::wstring_view path) {
  Entry entry{FS::ConvertToPureFile(path), 0};
  entry.attributes = GetFileAttributesW(entry.path.c_str());
  return entry.attributes == INVALID_FILE_ATTRIBUTES ? std::nullopt : std::optional(entry);
}

bool WriteWhole(const CZvStringW& path, ByteSpan bytes) {
  const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  DWORD written = 0;
  return file && WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size() && FlushFileBuffers(file.Get());
}

}  // namespace

namespace FS {

CZvStringW GetParentDirectory(std::wstring_view path) {
  const size_t separator = path.find_last_of(L"\\/");
  return CZvStringW(path.substr(0, separator == path.npos ? 0 : separator));
}

bool IsFileExist(std::wstring_view path) {
  const auto entry = Inspect(path);
  return entry && !entry->IsDirectory();
}

bool IsDirectoryExist(std::wstring_view path) {
  const auto entry = Inspect(path);
  return entry && entry->IsDirectory();
}

bool CreateDirectoryW(std::wstring_view path) {
  const CZvStringW folder = ConvertToPureFile(path);
  if (folder.empty()) return false;
  if (IsDirectoryExist(folder)) return true;
  CreateDirectoryW(GetParentDirectory(folder));
  return ::CreateDirectoryW(folder.c_str(), nullptr) || IsDirectoryExist(folder);  // Another process may be faster.
}

bool DeleteFileW(std::wstring_view path) { return ::DeleteFileW(ConvertToPureFile(path).c_str()); }

bool DeleteDirectory(std::wstring_view path) {
  const auto folder = Inspect(path);
  if (!folder) return true;
  // A link goes, not what it points to.
  if (!(folder->attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    for (const Entry& entry : ListEntries(folder->path)) {
      entry.IsDirectory() ? DeleteDirectory(entry.path) : DeleteFileW(entry.path);
    }
  }
  return RemoveDirectoryW(folder->path.c_str());
}

std::vector<CZvStringW> ListFiles(std::wstring_view folder) {
  std::vector<CZvStringW> files;
  for (const Entry& entry : ListEntries(folder)) {
    if (!entry.IsDirectory()) files.push_back(entry.path);
  }
  std::ranges::sort(files);
  return files;
}

std::optional<uint64_t> GetFileSize(std::wstring_view path) {
  WIN32_FILE_ATTRIBUTE_DATA file;
  if (!GetFileAttributesExW(ConvertToPureFile(path).c_str(), GetFileExInfoStandard, &file)) return std::nullopt;
  return uint64_t{file.nFileSizeHigh} << 32 | file.nFileSizeLow;
}

std::optional<CZvBuffer> ReadAll(std::wstring_view path) {
  const UniqueHandle file(CreateFileW(ConvertToPureFile(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                                      nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > kMaxFileSize) return std::nullopt;

  try {
    SecretVector<BYTE> bytes(size.LowPart);
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data(), size.LowPart, &read, nullptr) || read != size.LowPart) return std::nullopt;
    return CZvBuffer(bytes);
  } catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return std::nullopt;
  }
}

std::optional<CZvStringW> SetAside(std::wstring_view path) {
  const CZvStringW file = ConvertToPureFile(path);
  CZvStringW aside = file + L".damaged";
  for (int copy = 2; IsFileExist(aside); ++copy) aside = Format(L"%s.damaged%d", file, copy);
  if (!MoveFileW(file.c_str(), aside.c_str())) return std::nullopt;
  return aside;
}

bool WriteAtomically(std::wstring_view path, ByteSpan bytes) {
  const CZvStringW target = ConvertToPureFile(path);
  const CZvStringW draft = Format(L"%s.%lu.tmp", target, GetCurrentThreadId());
  CreateDirectoryW(GetParentDirectory(target));
  if (WriteWhole(draft, bytes) && MoveFileExW(draft.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  // The caller is to learn why the write failed, not why there was no draft to clear away.
  const DWORD error = GetLastError();
  DeleteFileW(draft);
  SetLastError(error);
  return false;
}

}  // namespace FS
