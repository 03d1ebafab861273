// What must be the same here and in the product for the two to share its stores.
#pragma once

#include "security/system/ansi_text.h"
#include "services/config.h"

namespace StoreSetting {
inline constexpr ModuleSetting kKey{L"SentrelStoreKey", L"{3F9C1D72-6B08-4E55-A4D1-8C27E5B9F640}"};
inline constexpr ModuleSetting kRtpMutex{L"SentrelRtpMutex", LR"(Global\{B2E40A6D-17C3-4F98-9D5A-E06183C7F421})"};
inline constexpr ModuleSetting kVaultletMutex{L"SentrelVaultletMutex",
                                              LR"(Global\{58D7F3B1-C42E-4A06-B39F-71AC0E2D6854})"};
inline constexpr ModuleSetting kDefaultMutex{L"SentrelDefaultMutex",
                                             LR"(Global\{9A6C25E8-03BF-47D1-8E72-4D15F8B0C3A9})"};
}  // namespace StoreSetting

inline CZvStringA ReadStoreSetting(const ModuleSetting& setting) { return WideToAnsi(setting.Read()); }
