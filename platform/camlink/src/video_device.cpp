#include <camlink/video_device.h>
#include <com/class_factory.h>
#include <sharekit/thread_model.h>

#include <algorithm>
#include <span>

#include "film.h"

namespace {

constexpr int kFramesPerSecond = 25;
constexpr size_t kFramesPerPicture = 20;

constexpr VideoFormatList kFormats{3,
                                   {{{VideoMode::Rgb24, 320, 240, kFramesPerSecond, {}},
                                     {VideoMode::Rgb24, 640, 480, kFramesPerSecond, {}},
                                     {VideoMode::Rgb24, 800, 600, kFramesPerSecond, {}}}}};

// The thread reads the members without a lock, so they change only while it is not running.
class CVideoDevice : public CComObjectRoot<ThreadingModel::Free>, public IVideoDevice, private CZvThreadModel {
 public:
  using Interfaces = InterfaceMap<IVideoDevice>;

  void FinalRelease() { StopCapture(); }

  STDMETHODIMP SetSink(IVideoDeviceSink* sink) override { return Change(m_sink, sink); }
  STDMETHODIMP GetDeviceCount(UINT* count) override { return ReturnValue(count, ListFilmPictures().empty() ? 0 : 1); }

  STDMETHODIMP OpenDevice(UINT index, UINT* pictureCount) override {
    std::vector<CZvStringW> pictures = ListFilmPictures();
    if (index != 0 || pictures.empty()) return E_FAIL;
    if (pictureCount) *pictureCount = pictures.size();
    return Change(m_pictures, std::move(pictures));
  }

  STDMETHODIMP GetFormatList(const VideoFormatList** list) override { return ReturnValue(list, &kFormats); }

  STDMETHODIMP SetCaptureSize(int width, int height) override {
    const bool offered =
        std::ranges::any_of(std::span(kFormats.formats).first(kFormats.count),
                            [&](const auto& format) { return format.width == width && format.height == height; });
    return offered ? Change(m_size, {width, height}) : E_INVALIDARG;
  }

  STDMETHODIMP SetMode(VideoMode mode) override { return mode == VideoMode::Rgb24 ? S_OK : E_INVALIDARG; }

  STDMETHODIMP StartCapture() override {
    if (m_capturing) return S_OK;
    if (!m_sink || m_pictures.empty()) return E_FAIL;
    ResetEvent(m_stop.Get());
    m_capturing = StartThread();
    return m_capturing ? S_OK : E_FAIL;
  }

  STDMETHODIMP StopCapture() override {
    SetEvent(m_stop.Get());
    WaitThread();
    m_capturing = false;
    return S_OK;
  }

 private:
  template <class Setting>
  HRESULT Change(Setting& setting, std::type_identity_t<Setting> value) {
    if (setting == value) return S_OK;
    const bool wasCapturing = m_capturing;
    StopCapture();
    setting = std::move(value);
    if (wasCapturing) StartCapture();
    return S_OK;
  }

  DWORD ThreadProc() noexcept override {
    std::vector<FilmFrame> film;
    for (const CZvStringW& picture : m_pictures) {
      if (!WaitUnlessStopped(0)) return 0;
      if (FilmFrame frame = LoadFilmFrame(picture, {m_size.first, m_size.second}); !frame.empty()) {
        film.push_back(std::move(frame));
      }
    }
    for (size_t shown = 0; !film.empty() && WaitUnlessStopped(1000 / kFramesPerSecond); ++shown) {
      const FilmFrame& frame = film[shown / kFramesPerPicture % film.size()];
      m_sink->OnVideoFrame(VideoMode::Rgb24, frame.data(), frame.size(), 0, 0, 0, 0);
    }
    return 0;
  }

  bool WaitUnlessStopped(DWORD milliseconds) const {
    return WaitForSingleObject(m_stop.Get(), milliseconds) == WAIT_TIMEOUT;
  }

  IVideoDeviceSink* m_sink = nullptr;
  std::vector<CZvStringW> m_pictures;
  std::pair<int, int> m_size{640, 480};
  bool m_capturing = false;
  UniqueHandle m_stop{CreateEventW(nullptr, /*manualReset=*/TRUE, FALSE, nullptr)};
};

ClassFactory g_factory(CreateComInstance<CVideoDevice>);

}  // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  return clsid == CLSID_VideoDevice ? g_factory.QueryInterface(iid, out) : CLASS_E_CLASSNOTAVAILABLE;
}
