// The log channels of the panel. Their spellings differ, and whoever reads the logs filters by them.
#pragma once

#include "services/log.h"

inline constexpr wchar_t kPanelLog[] = L"signdeck";
inline constexpr wchar_t kStartupLog[] = L"Signdeck";
inline constexpr wchar_t kHandOverLog[] = L"Signdekc";
