// Reads the "name = value" files that hold the string bundle and the modules' settings.
#pragma once

#include <sharekit/string.h>

#include <optional>
#include <vector>

struct KeyValue {
  CZvStringW section;  // From the last "[section]" line.
  CZvStringW name;
  CZvStringW value;
};

// The file is UTF-8. A missing file has no entries; nor has one far larger than any of ours, which is set aside as
// damaged, so that it costs nothing at the next start. Nothing at all when the file is there but cannot be read for
// the moment: another process holds it, or there is no memory for it.
std::optional<std::vector<KeyValue>> ReadKeyValueFile(std::wstring_view path);
