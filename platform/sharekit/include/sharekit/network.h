// What all use of the network has in common.
#pragma once

#include <sharekit/api.h>

namespace Util::Network {

// Starts Winsock for the process; further calls do nothing. False when there is no network stack.
SHAREKIT_API bool InitNetwork();

}  // namespace Util::Network
