// Reads the "name = value" files that hold the string bundle and the modules' settings.
#pragma once

#include <sharekit/string.h>

struct KeyValue {
  CZvStringW section;  // From the last "[section]" line.
  CZvStringW name;
  CZvStringW value;
};

// The file is UTF-8. A missing file has no entries.
std::vector<KeyValue> ReadKeyValueFile(std::wstring_view path);
