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

void SetAside(std::wstring_view path, std::wstring_view why) {
  const auto aside = FS::SetAside(path);
  ZvLog::Write(L"Settings", Format(L"%s %s; its settings are not used, and it %s", CZvStringW(path), CZvStringW(why),
                                   aside ? L"is set aside as " + *aside : CZvStringW(L"cannot be set aside")));
}

}  // namespace

std::vector<KeyValue> ReadKeyValueFile(std::wstring_view path) {
  const auto size = FS::GetFileSize(path);
  if (!size) return {};
  if (*size > kMaxFileSize) {
    SetAside(path, Format(L"holds %I64u bytes, far more than a settings file", *size));
    return {};
  }
  try {
    return Parse(FS::ReadAll(path).value_or(CZvBuffer()));
  } catch (const std::bad_alloc&) {
    SetAside(path, L"could not be held in memory");
    return {};
  }
}
