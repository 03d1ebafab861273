#include "host/core/bitmap_file.h"

namespace host {

CZvBuffer EncodeBitmap(PixCanvas* canvas) {
  if (!canvas) return {};
  const UniqueTexture texture(GetTexture(canvas));
  const TextureLock pixels(texture.get());

  constexpr DWORD kHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  const size_t rowSize = pixels.width * sizeof(uint32_t);
  const DWORD fileSize = kHeadersSize + rowSize * pixels.height;

  CZvBuffer file;
  file.Append(BytesOf(BITMAPFILEHEADER{.bfType = MAKEWORD('B', 'M'), .bfSize = fileSize, .bfOffBits = kHeadersSize}));
  file.Append(BytesOf(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), pixels.width, pixels.height, 1, 32, BI_RGB}));
  for (int y = pixels.height - 1; y >= 0; --y) file.Append(AsBytes(pixels.Row(y), rowSize));
  return file;
}

}  // namespace host
