#include "host/qr/qr_picture.h"

#include <qrcodegen.hpp>

#include "host/core/bitmap_file.h"

namespace host {
namespace {

constexpr PixColor kPaper = 0xFFFFFFFF;
constexpr PixColor kInk = 0xFF1F2D3D;

}  // namespace

CZvBuffer DrawQrCode(const std::string& text, int maxSide) try {
  // Enough redundancy for the small logo that the panel lays over the middle.
  const auto code = qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
  const int module = maxSide / code.getSize();
  const int side = module * code.getSize();
  const UniqueCanvas canvas(CreateCanvas(side, side));
  if (!canvas) return {};

  for (int y = 0; y < side; y += module) {
    for (int x = 0; x < side; x += module) {
      FillSolidRect(canvas.get(), {x, y, x + module, y + module},
                    code.getModule(x / module, y / module) ? kInk : kPaper);
    }
  }
  return EncodeBitmap(canvas.get());
} catch (const qrcodegen::data_too_long&) {
  return {};
}

}  // namespace host
