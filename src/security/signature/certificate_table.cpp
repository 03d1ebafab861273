#include "security/signature/certificate_table.h"

#include <imagehlp.h>
#include <sharekit/byte_reader.h>
#include <sharekit/named_mutex.h>

namespace {

// The image helper library is not safe on two threads at once.
constexpr wchar_t kImageMappingMutex[] = L"6E1B7C40-93D5-4A28-B7F1-0C52A8D4E913";
constexpr uint64_t kEntryAlignment = 8;

// Offsets and lengths come from the file. They are added up in 64 bits, where they cannot wrap.
template <class Record>
std::optional<Record> ReadAt(ByteSpan image, uint64_t offset) {
  if (offset > image.size()) return std::nullopt;
  return ByteReader(image.subspan(static_cast<size_t>(offset))).Read<Record>();
}

template <class Headers>
constexpr size_t kSecurityDirectoryOffset = offsetof(Headers,
                                                     OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_SECURITY]);

// Where the headers say where the table is; empty for anything but a PE32 or PE32+ image.
std::optional<uint64_t> FindSecurityDirectory(ByteSpan image) {
  const auto dosHeader = ReadAt<IMAGE_DOS_HEADER>(image, 0);
  if (!dosHeader || dosHeader->e_magic != IMAGE_DOS_SIGNATURE) return std::nullopt;
  const uint64_t headers = static_cast<DWORD>(dosHeader->e_lfanew);
  if (ReadAt<DWORD>(image, headers) != DWORD{IMAGE_NT_SIGNATURE}) return std::nullopt;

  switch (ReadAt<WORD>(image, headers + offsetof(IMAGE_NT_HEADERS32, OptionalHeader)).value_or(0)) {
    case IMAGE_NT_OPTIONAL_HDR32_MAGIC: return headers + kSecurityDirectoryOffset<IMAGE_NT_HEADERS32>;
    case IMAGE_NT_OPTIONAL_HDR64_MAGIC: return headers + kSecurityDirectoryOffset<IMAGE_NT_HEADERS64>;
    default: return std::nullopt;
  }
}

}  // namespace

bool IsCertificateTableSound(ByteSpan image) {
  const auto directory = FindSecurityDirectory(image);
  if (!directory) return true;

  // Unlike the other directories, this one gives a position in the file.
  const auto table = ReadAt<IMAGE_DATA_DIRECTORY>(image, *directory);
  if (!table || table->VirtualAddress == 0 || table->Size == 0) return false;
  const uint64_t end = uint64_t{table->VirtualAddress} + table->Size;
  if (end > image.size()) return false;

  for (uint64_t entry = table->VirtualAddress; entry < end;) {
    const DWORD length = ReadAt<DWORD>(image, entry).value_or(0);
    if (length == 0 || length > end - entry) return false;
    entry = (entry + length + kEntryAlignment - 1) / kEntryAlignment * kEntryAlignment;
  }
  return true;
}

bool CheckPeCertificateTable(const char* path) {
  const NamedMutex mutex(kImageMappingMutex);
  const MutexLock lock = mutex.Lock(kWaitForever);

  LOADED_IMAGE image{};
  if (!MapAndLoad(path, nullptr, &image, /*DotDll=*/FALSE, /*ReadOnly=*/TRUE)) return true;
  const ScopeExit unmap([&] { UnMapAndLoad(&image); });
  return IsCertificateTableSound(AsBytes(image.MappedAddress, image.SizeOfImage));
}
