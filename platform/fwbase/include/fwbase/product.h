// The client's name, as users read it.
#pragma once

#include <fwbase/api.h>
#include <sharekit/string.h>

namespace Util::Product {
FWBASE_API CZvStringW GetProductName();
}

namespace Util::ProductConfig {
// Its name among the maker's products.
FWBASE_API CZvStringW GetOvanticProductName();
}  // namespace Util::ProductConfig
