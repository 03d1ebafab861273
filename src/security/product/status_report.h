// Gathers everything that the host reports about the product's installation.
#pragma once

#include <signdeck/sentrel_mgr.h>

// Fills what can be found out and leaves the rest. True when the product has a folder or its protection program runs.
bool CollectStatusReport(SentrelStatusReport& record);
