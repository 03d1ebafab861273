// What the browser that plays the phone gets to see.
#pragma once

#include <directory/directory.h>

#include "host/web/loopback_server.h"

namespace host {

// A button for each account, which posts it back to the page's own address.
HttpResponse AccountChoicePage(const std::vector<DirectoryAccount>& accounts);
HttpResponse ConfirmedPage();
HttpResponse UnknownAccountPage();
HttpResponse CodeRefusedPage();

}  // namespace host
