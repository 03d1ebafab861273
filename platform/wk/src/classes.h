// The layer's classes, by layout tag and by class id.
#pragma once

#include <string_view>

#include "core/element.h"

namespace wk {

// A new element in the style that is named like its tag; empty for an unknown tag.
Ref<Element> CreateElement(std::wstring_view tag);

// REGDB_E_CLASSNOTREG for a class that is not the layer's.
HRESULT CreateOwnObject(REFCLSID classId, REFIID interfaceId, void** object);

}  // namespace wk
