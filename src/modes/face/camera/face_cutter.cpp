#include "modes/face/camera/face_cutter.h"

#include <pixkit/rgb24.h>

#include "services/capable_machine.h"
#include "services/log.h"

namespace {

ZvClock::duration CutInterval(FaceLoginEvents event) {
  const ZvClock::duration interval = IsCapableMachine() ? 700ms : 1400ms;
  return event == FaceLoginEvents::DetectFace ? 2 * interval : interval;
}

}  // namespace

std::optional<RECT> FaceCutter::Examine(const VisagepakApi& library, ByteSpan picture, PixTexture* texture,
                                        FaceLoginEvents event) {
  if (library.detect(picture.data(), FacePreview::kWidth, FacePreview::kHeight, pix::kRgb24PixelSize, &m_face,
                     &m_eyes)) {
    return std::nullopt;
  }
  if (!m_lastCut) m_lastCut = ZvClock::now();
  if (library.cut && ZvClock::now() - *m_lastCut > CutInterval(event) && Cut(library, picture, texture, event)) {
    m_lastCut = ZvClock::now();
  }
  return RECT{m_face.x, m_face.y, m_face.x + m_face.width, m_face.y + m_face.height};
}

bool FaceCutter::Cut(const VisagepakApi& library, ByteSpan picture, PixTexture* texture, FaceLoginEvents event) {
  WriteLog(LogLevel::Detail, kFaceLog, L"EyePos xl:%d yl:%d xr:%d  yr:%d", m_eyes.leftX, m_eyes.leftY, m_eyes.rightX,
           m_eyes.rightY);
  WriteLog(LogLevel::Detail, kFaceLog, L"facetemp x:%d y:%d w:%d h :%d", m_face.x, m_face.y, m_face.width,
           m_face.height);

  int length = 0, width = 0, height = 0;
  const int result = library.cut(picture.data(), FacePreview::kWidth, FacePreview::kHeight, pix::kRgb24PixelSize,
                                 &m_face, &m_eyes, m_cut.data(), &length, &width, &height);
  WriteLog(LogLevel::Progress, kFaceLog, L"cut ret:%d", result);
  if (result != 0 || length == 0 || width == 0 || height == 0) {
    WriteLog(LogLevel::Detail, kFaceLog, L"cut image:len:%d, width:%d, height:%d", length, width, height);
    return false;
  }

  const RECT rect{0, 0, width, height};
  FireFaceLoginEvent(event, m_event.Set(FaceImage::kTexture, AddressOf(texture))
                                .Set(FaceImage::kRect, AddressOf(&rect))
                                .Set(FaceImage::kBytes, AddressOf(m_cut.data()))
                                .Set(FaceImage::kLength, length)
                                .Set(FaceImage::kFace, AddressOf(&m_face))
                                .Set(FaceImage::kEyes, AddressOf(&m_eyes)));
  return true;
}
