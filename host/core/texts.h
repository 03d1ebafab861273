// The host keeps its texts in the same bundle as the panel.
#pragma once

#include <sharekit/string_bundle.h>

namespace host {

inline CZvStringW LoadText(const CZvStringW& key) { return ZvStringBundle::LoadStringW(L"platform:" + key); }

}  // namespace host
