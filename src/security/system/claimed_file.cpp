#include "security/system/claimed_file.h"

#include <algorithm>

ClaimedFile::ClaimedFile(const CZvStringW& path)
    : m_file(CreateFileW(path.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr)) {}

std::optional<std::vector<BYTE>> ClaimedFile::Read(size_t limit) const {
  LARGE_INTEGER size{};
  if (!m_file || !GetFileSizeEx(m_file.Get(), &size)) return std::nullopt;

  std::vector<BYTE> bytes(static_cast<size_t>(std::min<LONGLONG>(size.QuadPart, limit)));
  DWORD read = 0;
  if (!ReadFile(m_file.Get(), bytes.data(), bytes.size(), &read, nullptr) || read != bytes.size()) return std::nullopt;
  return bytes;
}

bool ClaimedFile::Delete() const {
  FILE_DISPOSITION_INFO disposition{.DeleteFile = TRUE};
  return m_file && SetFileInformationByHandle(m_file.Get(), FileDispositionInfo, &disposition, sizeof disposition);
}
