#include "key_value_file.h"

#include <sharekit/convert.h>
#include <sharekit/file.h>
#include <sharekit/log.h>

namespace {

constexpr wchar_t kByteOrderMark = 0xFEFF;
// Ours hold a few kilobytes; a file of this size is no longer one that a person writes.
constexpr uint64_t kMaxFileSize = 1 << 20;

bool IsEnclosed(std::wstring_view text, wchar_t open, wchar_t close) {
  return text.size() >= 2 && text.front() == open && text.back() == close;
}

CZvStringW Inside(const CZvStringW& text) { return text.substr(1, text.size() - 2); }

std::vector<KeyValue> Parse(ByteSpan bytes) {
  CZvStringW text = Util::Convert::Utf8ToWS(AsChars(bytes));
  if (text.starts_with(kByteOrderMark)) text.erase(0, 1);

  std::vector<KeyValue> entries;
  CZvStringW section;
  for (const std::wstring_view rawLine : Split(text, L'\n')) {
    const CZvStringW line = Trim(rawLine);
    if (line.starts_with(L'#') || line.starts_with(L';')) continue;
    if (IsEnclosed(line, L'[', L']')) {
      section = Inside(line);
    } else if (const size_t equals = line.find(L'='); equals != line.npos) {
      const CZvStringW value = Trim(line.substr(equals + 1));
      entries.push_back({section, Trim(line.substr(0, equals)), IsEnclosed(value, L'"', L'"') ? Inside(value) : value});
    }
  }
  return entries;
}

void SetAside(std::wstring_view path, const CZvStringW& why) {
  const auto aside = FS::SetAside(path);
  ZvLog::Write(L"Settings", Format(L"%s %s; its settings are not used, and it %s", CZvStringW(path), why,
                                   aside ? L"is set aside as " + *aside : CZvStringW(L"cannot be set aside")));
}

}  // namespace

std::optional<std::vector<KeyValue>> ReadKeyValueFile(std::wstring_view path) {
  const auto size = FS::GetFileSize(path);
  if (!size) return std::vector<KeyValue>();
  if (*size > kMaxFileSize) {
    SetAside(path, Format(L"holds %I64u bytes, far more than a settings file", *size));
    return std::vector<KeyValue>();
  }
  try {
    const auto bytes = FS::ReadAll(path);
    return bytes ? std::optional(Parse(*bytes)) : std::nullopt;
  } catch (const std::bad_alloc&) {
    // Wanting memory says nothing of the file, which stays for the next read.
    ZvLog::Write(L"Settings", Format(L"%s could not be held in memory", CZvStringW(path)));
    return std::nullopt;
  }
}
