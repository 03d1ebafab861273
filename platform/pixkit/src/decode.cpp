// GDI+ reads the picture formats for us. It draws too slowly to be used for anything else.

#include <com/ptr.h>
#include <objidl.h>
#include <shlwapi.h>

#include "surfaces.h"
// Needs the COM declarations above.
#include <gdiplus.h>

namespace {

// Never shut down: that may not be done while a DLL unloads, and there is no earlier moment.
bool StartGdiplus() {
  static const bool started = [] {
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }();
  return started;
}

}  // namespace

PixTexture* DecodeTexture(std::span<const BYTE> encoded) {
  if (encoded.empty() || !StartGdiplus()) return nullptr;
  CComPtr<IStream> stream;
  *&stream = SHCreateMemStream(encoded.data(), encoded.size());
  if (!stream) return nullptr;

  Gdiplus::Bitmap bitmap(stream);
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return nullptr;
  UniqueTexture texture = MakeTexture(bitmap.GetWidth(), bitmap.GetHeight(), kPixCanvasMemory);
  if (!texture) return nullptr;

  const Gdiplus::Rect whole(0, 0, texture->width, texture->height);
  Gdiplus::BitmapData data{};
  data.Stride = texture->width * 4;
  data.Scan0 = texture->pixels;
  const UINT intoOurBuffer = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
  if (bitmap.LockBits(&whole, intoOurBuffer, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) return nullptr;
  bitmap.UnlockBits(&data);
  return texture.release();
}
