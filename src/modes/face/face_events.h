// What the bags of the face-login events hold.
#pragma once

#include <signdeck/ipc.h>

#include "services/bus_events.h"

// CaptureFace and DetectFace. All but the length are addresses, good only while the event lasts.
namespace FaceImage {
inline constexpr Key<DWORD> kTexture{L"pTexture"};
inline constexpr Key<DWORD> kRect{L"pRect"};
inline constexpr Key<DWORD> kBytes{L"pImgData"};
inline constexpr Key<DWORD> kLength{L"pImgDataLength"};
inline constexpr Key<DWORD> kFace{L"pFaceOut"};
inline constexpr Key<DWORD> kEyes{L"pEyepos"};
}  // namespace FaceImage

// CheckAccountResult.
// NotKept: the password was right, but could not be remembered for the face to sign in with.
enum class AccountCheck : DWORD { None = 0, Refused = 1, Verified = 2, TimedOut = 3, NotKept = 4 };
inline constexpr Key<AccountCheck> kAccountCheckResult{FaceEventData::kResult.name};

inline constexpr wchar_t kFaceLog[] = L"facelogin";

inline DWORD AddressOf(const void* object) { return reinterpret_cast<UINT_PTR>(object); }
