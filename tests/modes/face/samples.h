// The sample camera's pictures, on their way through the preview and the real face library.
#pragma once

#include <pixkit/rgb24.h>
#include <sharekit/file.h>
#include <sharekit/system.h>

#include "modes/face/camera/preview.h"
#include "modes/face/capture_record.h"
#include "modes/face/face_events.h"
#include "modes/face/face_library.h"
#include "services/bus_sinks.h"

inline constexpr SIZE kSampleSize{640, 480};

// As the camera delivers it; the name is like "ada\\1".
inline std::vector<BYTE> SampleFrame(const CZvStringW& name) {
  const auto file = FS::ReadAll(Util::Sys::GetInstallDir() + L"\\camera\\" + name + L".png");
  const UniqueTexture picture(DecodeTexture(file.value().Bytes()));
  std::vector<BYTE> frame(kSampleSize.cx * kSampleSize.cy * pix::kRgb24PixelSize);
  pix::PackRgb24(TextureLock(picture.get()), frame);
  return frame;
}

// Without an image when the library finds no face.
inline FaceCaptureRecord SampleFace(const CZvStringW& name) {
  FacePreview preview;
  preview.DrawFrame(SampleFrame(name), kSampleSize);
  const BYTE* picture = preview.TakeSnapshot().data();

  FaceCaptureRecord record;
  const VisagepakApi& library = LoadVisagepak();
  if (library.detect(picture, preview.kWidth, preview.kHeight, 3, &record.face, &record.eyes) != 0) return record;
  int length = 0;
  record.image.resize(kMaxFaceImageSize);
  library.cut(picture, preview.kWidth, preview.kHeight, 3, &record.face, &record.eyes, record.image.data(), &length,
              &record.width, &record.height);
  record.image.resize(length);
  return record;
}

// The bag of a CaptureFace or DetectFace event, good while the record and this live.
struct FaceEvent {
  explicit FaceEvent(const FaceCaptureRecord& record) : rect{0, 0, record.width, record.height} {
    bag.Set(FaceImage::kTexture, 1)
        .Set(FaceImage::kRect, AddressOf(&rect))
        .Set(FaceImage::kBytes, AddressOf(record.image.data()))
        .Set(FaceImage::kLength, record.image.size())
        .Set(FaceImage::kFace, AddressOf(&record.face))
        .Set(FaceImage::kEyes, AddressOf(&record.eyes));
  }

  RECT rect;
  DataBag bag = DataBag::Create();
};

// An empty name leaves the machine without a camera.
inline void PlugInCamera(const CZvStringW& sample) {
  SetEnvironmentVariableW(L"YUVO_CAMERA", sample.empty() ? L"unplugged" : sample.c_str());
}
