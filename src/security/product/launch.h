// Starts the product's programs, elevated where Windows knows elevation. True when Windows has started the program.
#pragma once

#include <sharekit/string.h>
#include <signdeck/sentrel_mgr.h>

bool LaunchProduct(SentrelAction action);
bool StartTrojanScan(const CZvStringA& path);
