// Shows the camera's picture in a frame and, while the panel captures or detects, has the face cut out of it. The
// camera's thread only paces the frames and hands them over; all else happens on the window's thread.
#pragma once

#include <sharekit/timer.h>

#include <atomic>

#include "framework/frame_sinks.h"
#include "modes/face/camera/camera.h"
#include "modes/face/camera/face_cutter.h"
#include "modes/face/camera/frame_mailbox.h"
#include "modes/face/camera/renderer_interface.h"
#include "services/bus_sinks.h"

class CFaceVedioRenderer : public CComObjectRoot<>,
                           public IFaceVedioRenderer,
                           public IVideoDeviceSink,
                           public IProvideClassInfoImpl {
 public:
  using Interfaces = InterfaceMap<IFaceVedioRenderer, IVideoDeviceSink, IProvideClassInfo>;

  CFaceVedioRenderer();
  void FinalRelease();

  STDMETHODIMP AttachFrame(IWkFrame* frame) override;
  STDMETHODIMP DetachFrame() override;
  STDMETHODIMP Reserved1() override { return S_OK; }
  STDMETHODIMP CheckDevice() override { return m_camera.CheckDevice() ? S_OK : E_FAIL; }
  STDMETHODIMP Start() override;
  STDMETHODIMP Reserved2() override { return S_OK; }
  STDMETHODIMP Stop() override;
  STDMETHODIMP SetEnable(BOOL enable) override;
  STDMETHODIMP SetState(FaceState state) override;
  STDMETHODIMP GetDeviceInfoBlock(void** block) override { return ReturnValue(block, m_camera.GetDeviceInfoBlock()); }
  STDMETHODIMP SetMinInterval(DWORD milliseconds) override;
  STDMETHODIMP ShowIdlePicture() override;
  STDMETHODIMP Flash(DWORD) override;
  STDMETHODIMP ShowStatusPicture(FaceVideoStatus status) override;

  STDMETHODIMP OnDeviceNotify(DWORD, DWORD, DWORD, DWORD, DWORD) override { return S_OK; }
  // E_FAIL for a frame that is dropped.
  STDMETHODIMP OnVideoFrame(VideoMode type, const BYTE* bytes, UINT size, DWORD, DWORD, DWORD, DWORD) override;

 private:
  HRESULT OnUpdateView(FaceLoginEvents id, IZvData* data);
  void OnFramePaint(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result);
  void OnWatchdog();
  void DetectAndDispatch();
  void FlashStep();
  void Draw(IWkImage* picture, const RECT& area) const;
  void Repaint() const;

  CComPtr<IWkFrame> m_frame;
  FaceState m_state = FaceState::Introduce;
  std::optional<ZvClock::time_point> m_flashStart;
  FacePreview m_preview;
  FaceCutter m_cutter;
  CComPtr<IWkImage> m_idlePicture, m_focusPicture, m_gridPicture, m_warningPicture;

  // Shared with the camera's thread.
  FrameMailbox m_mailbox;
  std::atomic<HWND> m_window = nullptr;
  std::atomic<bool> m_started = false;
  std::atomic<bool> m_enabled = true;
  std::atomic<bool> m_busy = false;
  std::atomic<ZvClock::duration> m_minInterval;
  std::atomic<ZvClock::time_point> m_lastAccepted;
  std::atomic<ZvClock::time_point> m_lastSignOfLife;

  FaceCamera m_camera{this};
  ScopedTimer m_watchdog;
  DelegateHolder<IWkFrameNotifySink> m_paintSink{{.onFrameNotify = {this, &CFaceVedioRenderer::OnFramePaint}}};
  Subscription<IFaceLoginEventSink> m_events{{.onFaceLoginEvent = {this, &CFaceVedioRenderer::OnUpdateView}}};
};

inline CComPtr<IFaceVedioRenderer> CreateFaceVedioRenderer() { return CreateComObject<CFaceVedioRenderer>(); }
