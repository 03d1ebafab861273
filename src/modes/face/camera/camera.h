// The camera of Camlink.dll. Opening one can take long, so that and the start happen on a worker thread. Every other
// operation waits for the worker first: the device has one user at a time, and a stop cannot be overtaken by a start.
#pragma once

#include <camlink/video_device.h>
#include <com/ptr.h>
#include <sharekit/thread_model.h>

#include <vector>

// The wanted size where the camera offers it or lists nothing, else the one in the middle of its list.
SIZE MatchCaptureSize(const VideoFormatList* offered, SIZE wanted);

class FaceCamera final : private CZvThreadModel {
 public:
  // The sink outlives the camera, or at least its Close.
  explicit FaceCamera(IVideoDeviceSink* sink) : m_sink(sink) {}
  ~FaceCamera() { Close(); }

  void Start() { StartThread(); }
  void Stop();
  void Close();

  // Whether there is a device. Opens it again, at a size that it offers.
  bool CheckDevice();
  SIZE GetCaptureSize() const { return m_size; }

  // Null until the camera was first asked for.
  void* GetDeviceInfoBlock();

 private:
  struct DeviceInfo {
    BYTE reserved[28];
  };

  DWORD ThreadProc() noexcept override;
  void OpenDevice();
  bool HasDevice() const;
  void Configure() const;
  void OpenFirstDevice();

  IVideoDeviceSink* m_sink;
  CComPtr<IVideoDevice> m_device;
  SIZE m_size{640, 480};
  HRESULT m_openResult = E_FAIL;
  bool m_capturing = false;
  std::vector<DeviceInfo> m_deviceInfo;
};
