#include "host/login/code_picture.h"

#include <pixkit/pixkit.h>
#include <sharekit/crypto.h>
#include <sharekit/handle.h>

#include <array>

#include "host/core/bitmap_file.h"

namespace host {
namespace {

constexpr std::wstring_view kAlphabet = L"ACEHKLNPTUXY3479";
constexpr int kCodeLength = 4;

constexpr SIZE kSize{150, 56};
constexpr int kCellWidth = 30;
constexpr int kFontHeight = 30;
constexpr int kScribbles = 4;
constexpr PixColor kPaper = 0xFFE6ECF5;
constexpr COLORREF kScribbleInk = RGB(0xA9, 0xBE, 0xD6);
constexpr COLORREF kInk = RGB(0x17, 0x37, 0x5E);

// Up to 256.
int RandomBelow(size_t limit) {
  const CZvBuffer random = Util::Crypto::RandomBytes(1);
  return random.IsEmpty() ? 0 : static_cast<int>(random.Bytes().front() % limit);
}

void Scribble(HDC paper) {
  const UniqueGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kScribbleInk));
  const HGDIOBJ previous = SelectObject(paper, pen.Get());
  for (int line = 0; line < kScribbles; ++line) {
    std::array<POINT, 4> curve{};
    for (int i = 0; POINT & point : curve) point = {i++ * kSize.cx / 3, RandomBelow(2 * kSize.cy) - kSize.cy / 2};
    PolyBezier(paper, curve.data(), curve.size());
  }
  SelectObject(paper, previous);
}

void Write(HDC paper, std::wstring_view code) {
  LOGFONTW face{.lfHeight = -kFontHeight,
                .lfWeight = FW_BOLD,
                .lfItalic = TRUE,
                .lfQuality = ANTIALIASED_QUALITY,
                .lfFaceName = L"Arial"};
  const UniqueGdiObject<HFONT> font(CreateFontIndirectW(&face));
  const HGDIOBJ previous = SelectObject(paper, font.Get());
  SetBkMode(paper, TRANSPARENT);
  SetTextColor(paper, kInk);
  SetTextAlign(paper, TA_CENTER | TA_TOP);
  int x = (kSize.cx - (static_cast<int>(code.size()) - 1) * kCellWidth) / 2;
  for (const wchar_t& character : code) {
    TextOutW(paper, x, 2 + RandomBelow(kSize.cy - kFontHeight - 8), &character, 1);
    x += kCellWidth;
  }
  SelectObject(paper, previous);
}

}  // namespace

CZvStringW MakeVerificationCode() {
  CZvStringW code;
  while (code.size() < kCodeLength) code += kAlphabet[RandomBelow(kAlphabet.size())];
  return code;
}

CZvBuffer DrawCodePicture(std::wstring_view code) {
  const UniqueCanvas canvas(CreateCanvas(kSize.cx, kSize.cy, kPixCanvasDevice));
  if (!canvas) return {};
  FillSolidRect(canvas.get(), {0, 0, kSize.cx, kSize.cy}, kPaper);
  Scribble(GetCanvasDC(canvas.get()));
  Write(GetCanvasDC(canvas.get()), code);
  GdiFlush();
  return EncodeBitmap(canvas.get());
}

}  // namespace host
