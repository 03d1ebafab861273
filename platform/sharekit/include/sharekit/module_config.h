// Settings that are installed with a module and that the client never writes. They stand in "<module>.ini" beside the
// platform's DLLs; a file of the same name in the profile overrides single values.
#pragma once

#include <sharekit/data_bag.h>

namespace ModuleConfig {

// The values of one [field] as texts; empty when neither file has the field.
SHAREKIT_API DataBag GetConfigFieldData(std::wstring_view module, std::wstring_view field);

}  // namespace ModuleConfig
