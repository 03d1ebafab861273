#include "services/reports/op_report_file.h"

#include <sharekit/byte_reader.h>
#include <sharekit/file.h>

#include <shlobj.h>

#include "services/config.h"
#include "services/tea.h"

namespace {

constexpr wchar_t OpReportFileLock[] = L"strOpReportFileLock";
// Every module that writes the file must be set to the same key.
constexpr ModuleSetting kOpReportKey{L"OpReportKey", L"A9C05F3B6D81E7F2"};

struct Header {
  uint32_t recordCount;
  uint32_t padding;
};
static_assert(sizeof(Header) == 8);

constexpr size_t kMaxRecords = 20000;
constexpr size_t kMinFileSize = sizeof(OpReportRecord);
constexpr size_t kMaxFileSize = sizeof(Header) + kMaxRecords * sizeof(OpReportRecord);
// The last record is stored without its padding.
constexpr size_t kOmittedTail = sizeof(OpReportRecord::padding);

std::optional<TeaKey> OpReportKey() { return TeaKeyFromText(kOpReportKey.Read()); }

std::optional<std::vector<BYTE>> ReadCipherText() {
  const UniqueHandle file(CreateFileW(GetOpReportFilePath().c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.Get(), &size)) return std::nullopt;
  if (size.QuadPart < kMinFileSize || size.QuadPart > kMaxFileSize) return std::nullopt;

  std::vector<BYTE> bytes(size.LowPart);
  DWORD read = 0;
  if (!ReadFile(file.Get(), bytes.data(), size.LowPart, &read, nullptr) || read != size.LowPart) return std::nullopt;
  return bytes;
}

std::optional<OpReportFile> Parse(std::vector<BYTE> plain) {
  plain.resize(plain.size() + kOmittedTail);
  ByteReader reader(plain);
  const auto header = reader.Read<Header>();
  if (!header || header->recordCount > reader.Rest().size() / sizeof(OpReportRecord)) return std::nullopt;

  OpReportFile content{header->padding, std::vector<OpReportRecord>(header->recordCount)};
  for (OpReportRecord& record : content.records) record = *reader.Read<OpReportRecord>();
  return content;
}

void DeleteOpReportFile() {
  DeleteFileW(GetOpReportFilePath().c_str());
  RemoveDirectoryW(FS::GetParentDirectory(GetOpReportFilePath()).c_str());
}

}  // namespace

const CZvStringW& GetOpReportFilePath() {
  static const CZvStringW path = [] {
    wchar_t folder[MAX_PATH] = L"";
    if (!SHGetSpecialFolderPathW(nullptr, folder, CSIDL_LOCAL_APPDATA, TRUE)) return CZvStringW();
    CZvStringW joined = CZvStringW(folder) + L"\\Ovantic\\Misc\\YuvoOpReportFile.opr";
    // The two backslashes that begin a network path stay.
    for (size_t pair; (pair = joined.find(L"\\\\", 1)) != joined.npos;) joined.erase(pair, 1);
    return joined;
  }();
  return path;
}

MutexLock LockOpReportFile() {
  static NamedMutex mutex;
  if (!mutex) mutex = NamedMutex(OpReportFileLock);
  return mutex.Lock(kWaitForever);
}

std::optional<OpReportFile> ReadOpReportFile() {
  const auto key = OpReportKey();
  const auto cipher = ReadCipherText();
  auto plain = key && cipher ? TeaDecrypt(*cipher, *key) : std::nullopt;
  return plain ? Parse(std::move(*plain)) : std::nullopt;
}

void WriteOpReportFile(const OpReportFile& content) {
  if (content.records.empty()) return DeleteOpReportFile();
  const auto key = OpReportKey();
  if (!key) return;

  CZvBuffer plain(BytesOf(Header{content.records.size(), content.padding}));
  plain.Append(AsBytes(content.records.data(), content.records.size() * sizeof(OpReportRecord) - kOmittedTail));
  FS::WriteAtomically(GetOpReportFilePath(), TeaEncrypt(plain, *key));
}
