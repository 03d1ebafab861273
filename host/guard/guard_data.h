// What the login and the password-guard service tell each other. The panel carries these bags without reading them.
#pragma once

#include <sharekit/crypto.h>
#include <sharekit/data_bag.h>

namespace host::GuardData {

inline constexpr Key<CZvStringW> kNickName{L"strNickName"};  // in the scene
inline constexpr Key<CZvStringW> kQuestion{L"strQuestion"};  // in the question, and in a change of it
inline constexpr Key<CZvBuffer> kAnswer{L"bufAnswer"};       // in the reply
inline constexpr Key<DWORD> kTriesLeft{L"dwTriesLeft"};      // in a failure

// The reply is published to other processes, so it holds no more than this.
inline CZvBuffer DigestAnswer(std::wstring_view answer) { return Util::Crypto::Sha256(AsBytes(ToLower(Trim(answer)))); }

}  // namespace host::GuardData
