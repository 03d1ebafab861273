// One camera frame on its way to the screen, detection aside.

#include <pixkit/rgb24.h>

#include <numeric>

#include "measure.h"
#include "modes/face/camera/frame_mailbox.h"
#include "modes/face/camera/preview.h"

int wmain() {
  constexpr SIZE kSize{640, 480};
  std::vector<BYTE> frame(kSize.cx * kSize.cy * pix::kRgb24PixelSize);
  // The counter wraps from 255 back to 0, so neighbouring bytes differ and the frame is not one
  // flat colour.
  std::iota(frame.begin(), frame.end(), BYTE{0});

  FrameMailbox mailbox;
  FacePreview preview;
  const UniqueCanvas window(CreateCanvas(FacePreview::kWidth, FacePreview::kHeight, kPixCanvasDevice));
  const auto show = [&] {
    // The frame passes through the mailbox in every round, so its cost is part of the figure.
    mailbox.Take(mailbox.Put(frame), [&](ByteSpan copy) { preview.DrawFrame(copy, kSize); });
    preview.PaintInto(window.get());
  };
  // Of 51 sorted times the median is at index 25, with 25 on either side.
  const Milliseconds time = MedianTime(
      51, [] {}, show);
  std::printf("camera frame, 640 x 480, converted, scaled and painted: %.1f ms (target: at most 10 ms)\n",
              time.count());
  return 0;
}
