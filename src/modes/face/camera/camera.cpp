#include "modes/face/camera/camera.h"

#include <sharekit/system.h>

#include <algorithm>
#include <span>

namespace {

constexpr size_t kDeviceInfoCount = 8;

}  // namespace

SIZE MatchCaptureSize(const VideoFormatList* offered, SIZE wanted) {
  if (!offered || offered->count == 0) return wanted;
  const auto formats = std::span(offered->formats).first(std::min<size_t>(offered->count, offered->formats.size()));
  const auto isWanted = [&](const VideoFormat& format) {
    return format.width == wanted.cx && format.height == wanted.cy;
  };
  if (std::ranges::any_of(formats, isWanted)) return wanted;
  const VideoFormat& middle = formats[formats.size() / 2];
  return {middle.width, middle.height};
}

void FaceCamera::Stop() {
  WaitThread();
  OpenDevice();
  if (m_device) m_device->StopCapture();
  m_capturing = false;
}

void FaceCamera::Close() {
  WaitThread();
  if (m_device) Stop();
  m_device.Reset();
}

bool FaceCamera::CheckDevice() {
  WaitThread();
  if (!HasDevice()) return false;

  const VideoFormatList* formats = nullptr;
  m_device->GetFormatList(&formats);
  m_size = MatchCaptureSize(formats, m_size);
  OpenFirstDevice();
  Configure();
  return true;
}

void* FaceCamera::GetDeviceInfoBlock() {
  WaitThread();
  return m_deviceInfo.data();
}

DWORD FaceCamera::ThreadProc() noexcept {
  OpenDevice();
  if (m_device && FAILED(m_openResult)) OpenFirstDevice();
  if (m_device && !m_capturing) m_capturing = SUCCEEDED(m_device->StartCapture());
  return 1;
}

void FaceCamera::OpenDevice() {
  m_deviceInfo.resize(kDeviceInfoCount);
  if (m_device) return;

  Util::Com::CreateObjectFromDllFile(Util::Sys::GetExeDir() + L"\\Camlink.dll", CLSID_VideoDevice,
                                     IID_PPV_ARGS(&m_device));
  if (!m_device) return;
  m_device->SetSink(m_sink);
  const bool present = HasDevice();
  Configure();
  if (present) OpenFirstDevice();
}

bool FaceCamera::HasDevice() const {
  UINT count = 0;
  if (m_device) m_device->GetDeviceCount(&count);
  return count > 0;
}

void FaceCamera::Configure() const {
  m_device->SetMode(VideoMode::Rgb24);
  m_device->SetCaptureSize(m_size.cx, m_size.cy);
}

void FaceCamera::OpenFirstDevice() {
  UINT pictureCount = 0;
  m_openResult = m_device->OpenDevice(0, &pictureCount);
}
