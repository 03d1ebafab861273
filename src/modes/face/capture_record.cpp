#include "modes/face/capture_record.h"

#include "modes/face/face_events.h"

namespace {

template <class T>
const T* ObjectAt(const DataBag& event, Key<DWORD> key) {
  return reinterpret_cast<const T*>(static_cast<UINT_PTR>(event.Get(key)));
}

}  // namespace

void FaceCaptureRecord::Load(const DataBag& event) {
  image.clear();
  width = height = 0;

  const auto* bytes = ObjectAt<BYTE>(event, FaceImage::kBytes);
  const auto* rect = ObjectAt<RECT>(event, FaceImage::kRect);
  const auto* foundFace = ObjectAt<FaceData>(event, FaceImage::kFace);
  const auto* foundEyes = ObjectAt<EyePositions>(event, FaceImage::kEyes);
  const DWORD length = event.Get(FaceImage::kLength);
  if (!bytes || !rect || !foundFace || !foundEyes || !event.Get(FaceImage::kTexture)) return;
  if (length == 0 || length > kMaxFaceImageSize) return;

  image.assign(bytes, bytes + length);
  width = rect->right - rect->left;
  height = rect->bottom - rect->top;
  face = *foundFace;
  eyes = *foundEyes;
}
