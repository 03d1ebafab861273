// What the face panel asks of its camera preview.
#pragma once

#include <wk/frame.h>

#include "modes/face/face_state.h"

enum class FaceVideoStatus : int32_t { Video = 1, NoDevice = 2, NoFrame = 3 };

struct IFaceVedioRenderer : IUnknown {
  // The frame that the preview is painted into, and whose window gets LoginIpc_FaceFrame.
  STDMETHOD(AttachFrame)(IWkFrame* frame) = 0;
  STDMETHOD(DetachFrame)() = 0;
  STDMETHOD(Reserved1)() = 0;
  // E_FAIL when there is no camera.
  STDMETHOD(CheckDevice)() = 0;
  STDMETHOD(Start)() = 0;
  STDMETHOD(Reserved2)() = 0;
  STDMETHOD(Stop)() = 0;
  // Whether camera frames are taken.
  STDMETHOD(SetEnable)(BOOL enable) = 0;
  STDMETHOD(SetState)(FaceState state) = 0;
  STDMETHOD(GetDeviceInfoBlock)(void** block) = 0;
  // A frame that follows the previous one sooner than this is dropped.
  STDMETHOD(SetMinInterval)(DWORD milliseconds) = 0;
  STDMETHOD(ShowIdlePicture)() = 0;
  STDMETHOD(Flash)(DWORD reserved) = 0;
  STDMETHOD(ShowStatusPicture)(FaceVideoStatus status) = 0;
};
COM_UUID(IFaceVedioRenderer, "9d47e2a6-31b8-4c5f-a07e-5b62c8f1d310");

// Whether the camera has delivered a frame lately. One flag for the process, safe on any thread.
void SetFrameSeen(bool seen);
bool IsFrameSeen();
