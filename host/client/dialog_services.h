// What the sample host gives the panel's dialogs: the password guard, the update service, the picture that shows while
// signing in, and the pages that these lead to.
#pragma once

#include "host/core/core.h"
#include "host/web/loopback_server.h"

namespace host {

void ServeDialogs(Core& core, LoopbackServer& site);

}  // namespace host
