// Builds elements from XML layouts.
#pragma once

#include <string>
#include <string_view>

#include "core/element.h"

namespace wk {

// Builds "FILE|NODE" under `parent`, into `existing` when there is one. Empty, and logged, on any fault.
Ref<Element> LoadLayout(std::wstring_view path, const std::wstring& root, Element* parent, Element* existing);

}  // namespace wk
