// The picture that the face panel shows: camera frames scaled to the panel's size, and what is drawn over them. After
// the first frame of a size, a frame needs no new memory.
#pragma once

#include <pixkit/pixkit.h>

#include <vector>

class FacePreview {
 public:
  static constexpr int kWidth = 388;
  static constexpr int kHeight = 302;
  static constexpr RECT kArea{0, 0, kWidth, kHeight};

  FacePreview();

  // Takes three bytes for each pixel. What a short frame does not reach keeps the previous frame's pixels.
  bool DrawFrame(std::span<const BYTE> frame, SIZE size);
  // The picture as it is now, in the form that the detector reads. Good until the next call.
  std::span<const BYTE> TakeSnapshot();
  // By a half, as by a photographer's flash.
  void Brighten();
  void PaintInto(PixCanvas* target) const;

  PixCanvas* GetCanvas() const { return m_canvas.get(); }
  PixTexture* GetPixels() const { return m_pixels.get(); }

 private:
  UniqueCanvas m_canvas;
  UniqueTexture m_pixels;
  UniqueTexture m_captureTexture;
  std::vector<BYTE> m_snapshot;
};
