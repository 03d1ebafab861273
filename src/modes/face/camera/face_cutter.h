// Looks for the face in each preview picture and, at an even pace, cuts it out and announces it on the event bus.
#pragma once

#include <sharekit/clock.h>
#include <visagepak/visagepak.h>

#include "modes/face/camera/preview.h"
#include "modes/face/face_events.h"
#include "modes/face/face_library.h"

class FaceCutter {
 public:
  // Gives where the face is. The event is CaptureFace or DetectFace, which comes half as often.
  std::optional<RECT> Examine(const VisagepakApi& library, ByteSpan picture, PixTexture* texture,
                              FaceLoginEvents event);

 private:
  bool Cut(const VisagepakApi& library, ByteSpan picture, PixTexture* texture, FaceLoginEvents event);

  FaceData m_face{};
  EyePositions m_eyes{};
  std::optional<ZvClock::time_point> m_lastCut;  // At first, when a face was first seen.
  std::vector<BYTE> m_cut = std::vector<BYTE>(kMaxFaceImageSize);
  DataBag m_event = DataBag::Create();
};
