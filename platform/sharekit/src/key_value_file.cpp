#include "key_value_file.h"

#include <sharekit/convert.h>
#include <sharekit/file.h>

namespace {

constexpr wchar_t kByteOrderMark = 0xFEFF;

bool IsEnclosed(std::wstring_view text, wchar_t open, wchar_t close) {
  return text.size() >= 2 && text.front() == open && text.back() == close;
}

CZvStringW Inside(const CZvStringW& text) { return text.substr(1, text.size() - 2); }

}  // namespace

std::vector<KeyValue> ReadKeyValueFile(std::wstring_view path) {
  CZvStringW text = Util::Convert::Utf8ToWS(AsChars(FS::ReadAll(path).value_or(CZvBuffer())));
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
