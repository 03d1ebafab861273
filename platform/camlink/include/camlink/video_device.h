// The camera of Camlink.dll. It films nothing: it plays the pictures of a folder, over and over. The folder is the one
// that YUVO_CAMERA names, as a full path or as the name of a sample under "camera" beside the DLL.
#pragma once

#include <com/guid.h>

#include <array>
#include <cstddef>

inline constexpr CLSID CLSID_VideoDevice = com::Guid("e58d20b7-6c13-4a9f-8b40-92f7d1c3a600");

// Both a mode and the type of the frames that it gives: blue, green and red bytes, top row first, rows unpadded.
enum class VideoMode : int { Rgb24 = 1 };

struct VideoFormat {
  VideoMode mode;
  int width;
  int height;
  int framesPerSecond;
  int reserved[2];
};

struct VideoFormatList {
  UINT count;
  std::array<VideoFormat, 8> formats;
};
static_assert(sizeof(VideoFormat) == 24 && offsetof(VideoFormatList, formats) + offsetof(VideoFormat, width) == 8);

// Called on the camera's own thread.
struct IVideoDeviceSink : IUnknown {
  STDMETHOD(OnDeviceNotify)(DWORD, DWORD, DWORD, DWORD, DWORD) = 0;
  // The bytes are the camera's again once this returns.
  STDMETHOD(OnVideoFrame)(VideoMode type, const BYTE* bytes, UINT size, DWORD, DWORD, DWORD, DWORD) = 0;
};
COM_UUID(IVideoDeviceSink, "e58d20b7-6c13-4a9f-8b40-92f7d1c3a601");

// May be used from any thread, but from one at a time.
struct IVideoDevice : IUnknown {
  // The sink is not counted: it stops the capture before it goes.
  STDMETHOD(SetSink)(IVideoDeviceSink* sink) = 0;
  // A folder without pictures is no device.
  STDMETHOD(GetDeviceCount)(UINT* count) = 0;
  STDMETHOD(OpenDevice)(UINT index, UINT* pictureCount) = 0;
  // The list stays the camera's.
  STDMETHOD(GetFormatList)(const VideoFormatList** list) = 0;
  STDMETHOD(SetCaptureSize)(int width, int height) = 0;
  STDMETHOD(SetMode)(VideoMode mode) = 0;
  STDMETHOD(StartCapture)() = 0;
  // The sink is not called again after this returns.
  STDMETHOD(StopCapture)() = 0;
};
COM_UUID(IVideoDevice, "e58d20b7-6c13-4a9f-8b40-92f7d1c3a602");
