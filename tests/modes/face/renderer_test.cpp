#include "modes/face/camera/renderer.h"

#include <gmock/gmock.h>

#include "host/core/platform.h"
#include "samples.h"
#include "services/capable_machine.h"
#include "support/test_clock.h"
#include "test_window.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

uint32_t PixelAt(PixTexture* texture, int x, int y) { return TextureLock(texture).Row(y)[x]; }

std::vector<BYTE> PlainFrame(BYTE blue, BYTE green, BYTE red) {
  std::vector<BYTE> frame;
  for (int i = 0; i < kSampleSize.cx * kSampleSize.cy; ++i) frame.insert(frame.end(), {blue, green, red});
  return frame;
}

// The test is the camera, unless it plugs one in.
class Renderer : public testing::Test {
 protected:
  Renderer() {
    PlugInCamera(L"");
    m_events.Subscribe();
    m_renderer->AttachFrame(m_window.Panel());
  }

  HRESULT Deliver(ByteSpan frame, VideoMode type = VideoMode::Rgb24) {
    return CComQIPtr<IVideoDeviceSink>(m_renderer)->OnVideoFrame(type, frame.data(), frame.size(), 0, 0, 0, 0);
  }

  void ShowAfter(ZvClock::duration time, ByteSpan frame) {
    m_clock.Advance(time);
    EXPECT_EQ(Deliver(frame), S_OK);
    PumpMessages();
  }

  uint32_t PaintedPixel() {
    const UniqueCanvas canvas(CreateCanvas(FacePreview::kWidth, FacePreview::kHeight));
    tagBaseArg paint{.id = WkMessage::Paint, .canvas = canvas.get()};
    BOOL handled = FALSE;
    LRESULT result = 0;
    Util::Wk::DispatchFrameMsg(m_window.Panel(), &paint, &handled, &result);
    return PixelAt(UniqueTexture(GetTexture(canvas.get())).get(), 30, 150);
  }

  host::Platform m_platform;
  TestClock m_clock;
  TestWindow m_window;
  CComPtr<IFaceVedioRenderer> m_renderer = CreateFaceVedioRenderer();
  std::vector<FaceLoginEvents> m_faces;
  Subscription<IFaceLoginEventSink> m_events{{[this](FaceLoginEvents id, IZvData* data) {
    FaceCaptureRecord record;
    record.Load(data);
    if (!record.image.empty()) m_faces.push_back(id);
  }}};
};

}  // namespace

TEST(Rgb24, RespectsTheRowPitchAndStopsAtTheLastWholePixel) {
  std::array<uint32_t, 6> pixels{};
  const PixLockedBits texture{.width = 2, .height = 2, .pitch = 12, .bits = reinterpret_cast<BYTE*>(pixels.data())};
  const std::vector<BYTE> source{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

  pix::UnpackRgb24(source, texture);
  EXPECT_THAT(pixels, ElementsAre(0xFF030201, 0xFF060504, 0, 0xFF090807, 0, 0));

  std::vector<BYTE> packed(11);
  pix::PackRgb24(texture, packed);
  EXPECT_THAT(packed, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0));

  pix::UnpackRgb24(std::vector<BYTE>(100, 1), texture);
  EXPECT_EQ(pixels[5], 0u);
}

TEST(CaptureSize, FallsBackOnTheMiddleOfTheCamerasList) {
  VideoFormatList list{3, {{{{}, 320, 240}, {{}, 800, 600}, {{}, 1280, 720}, {{}, 640, 480}}}};
  EXPECT_EQ(MatchCaptureSize(&list, {640, 480}).cx, 800);
  list.count = 4;
  EXPECT_EQ(MatchCaptureSize(&list, {640, 480}).cx, 640);
  EXPECT_EQ(MatchCaptureSize(nullptr, {640, 480}).cx, 640);
}

TEST_F(Renderer, DropsFramesThatAreEarlyForeignOrUnwanted) {
  const auto frame = PlainFrame(1, 2, 3);
  EXPECT_EQ(Deliver(frame), E_FAIL);
  m_renderer->Start();
  EXPECT_EQ(Deliver(frame, VideoMode{2}), E_FAIL);
  EXPECT_TRUE(IsFrameSeen());
  EXPECT_EQ(Deliver(frame), S_OK);
  m_clock.Advance(50ms);
  EXPECT_EQ(Deliver(frame), E_FAIL);
  m_clock.Advance(50ms);
  m_renderer->SetEnable(FALSE);
  EXPECT_EQ(Deliver(frame), E_FAIL);
  m_renderer->SetEnable(TRUE);
  EXPECT_EQ(Deliver(frame), S_OK);
}

TEST_F(Renderer, ShowsItsOwnCopyOfAFrameAndFollowsNoOtherAddress) {
  m_renderer->Start();
  Deliver(PlainFrame(0x10, 0x20, 0x30));  // Freed before the window's thread gets to it.
  PumpMessages();
  EXPECT_EQ(PaintedPixel(), 0xFF302010);

  const auto foreign = PlainFrame(9, 9, 9);
  SendMessageW(m_window.Handle(), LoginIpc_FaceFrame, AddressOf(foreign.data()), foreign.size());
  SendMessageW(m_window.Handle(), LoginIpc_FaceFrame, 0x1000, 921600);
  EXPECT_EQ(PaintedPixel(), 0xFF302010);
}

TEST_F(Renderer, FlashesBrieflyAndWarnsAfterALongSilence) {
  const auto frame = PlainFrame(100, 169, 170);
  m_renderer->Start();
  m_renderer->SetState(FaceState::Detected);
  m_renderer->Flash(1);
  ShowAfter(0ms, frame);
  EXPECT_EQ(PaintedPixel(), 0xFFFFFD96);
  ShowAfter(5s, frame);
  EXPECT_EQ(PaintedPixel(), 0xFFAAA964);

  m_clock.Advance(10s);
  EXPECT_TRUE(IsFrameSeen());
  m_clock.Advance(5s);
  EXPECT_FALSE(IsFrameSeen());
  EXPECT_NE(PaintedPixel(), 0xFFAAA964);
}

TEST_F(Renderer, CutsFacesAtThePaceOfTheState) {
  const ZvClock::duration pace = IsCapableMachine() ? 700ms : 1400ms;
  const auto face = SampleFrame(L"ada\\1");
  m_renderer->Start();
  m_renderer->SetMinInterval(0);
  m_renderer->SetState(FaceState::Capture);
  ShowAfter(0ms, face);
  ShowAfter(pace, face);
  ShowAfter(0ms, SampleFrame(L"nobody\\1"));
  EXPECT_THAT(m_faces, IsEmpty());
  ShowAfter(1ms, face);
  EXPECT_THAT(std::exchange(m_faces, {}), ElementsAre(FaceLoginEvents::CaptureFace));

  m_renderer->SetState(FaceState::Detect);
  ShowAfter(2 * pace, face);
  EXPECT_THAT(m_faces, IsEmpty());
  ShowAfter(1ms, face);
  m_renderer->SetState(FaceState::Manager);
  ShowAfter(4s, face);
  EXPECT_THAT(m_faces, ElementsAre(FaceLoginEvents::DetectFace));
}

TEST_F(Renderer, RunsTheCameraAndMayBeStoppedOrReleasedAtAnyMoment) {
  m_renderer->Start();
  EXPECT_EQ(m_renderer->CheckDevice(), E_FAIL);

  PlugInCamera(L"nobody");
  m_renderer->Start();
  m_renderer->Stop();
  m_renderer->Start();
  EXPECT_TRUE(PumpUntil([&] { return PaintedPixel() == 0xFF9FB7C9; }));
  EXPECT_EQ(m_renderer->CheckDevice(), S_OK);

  for (int i = 0; i < 3; ++i) CreateFaceVedioRenderer()->Start();
}
