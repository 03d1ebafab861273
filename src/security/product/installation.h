// What the registry and the product's folder say about its installation.
#pragma once

#include <sharekit/string.h>
#include <signdeck/sentrel_mgr.h>

#include <optional>

// A value of the product's key.
std::optional<CZvStringA> ReadProductRegString(const char* name);
// Where the product is installed. Without a folder it is not: its file names alone would lead to the drive's root.
std::optional<CZvStringA> ReadProductFolder();

SentrelSetupStatus QuerySetupStatus(bool verifySignatures);
SentrelAutoRunStatus QueryTrayAutoRun();

std::optional<CZvStringW> ReadProductVersion();
// The third part of the version; 0 when there is none.
DWORD ReadProductBuild();
