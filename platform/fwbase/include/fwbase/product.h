// The client's name, as users read it.
#pragma once

#include <fwbase/api.h>
#include <sharekit/string.h>

namespace Util::Product {
FWBASE_API CZvStringW GetProductName();
}
