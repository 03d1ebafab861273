#include <gmock/gmock.h>
#include <pixkit/pixkit.h>
#include <sharekit/file.h>

#include <cstring>
#include <thread>

#include "support/mutations.h"

namespace {

using testing::ElementsAre;

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

UniqueTexture TextureOf(std::initializer_list<uint32_t> row) {
  UniqueTexture texture(CreateTexture(row.size(), 1));
  std::ranges::copy(row, TextureLock(texture.get()).Row(0));
  return texture;
}

std::vector<uint32_t> TopRow(const UniqueCanvas& canvas) {
  const TextureLock pixels(UniqueTexture(GetTexture(canvas.get())).get());
  return {pixels.Row(0), pixels.Row(0) + pixels.width};
}

CZvBuffer ReadPicture(LPCWSTR path) { return FS::ReadAll(path).value_or(CZvBuffer()); }

// A bitmap file of one row, with 24 bits a pixel.
std::vector<BYTE> BitmapFileOf(std::initializer_list<uint32_t> row) {
  const DWORD stride = (row.size() * 3 + 3) & ~3u;
  BITMAPFILEHEADER file{.bfType = 0x4D42, .bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
  file.bfSize = file.bfOffBits + stride;
  const BITMAPINFOHEADER info{
      .biSize = sizeof info, .biWidth = static_cast<LONG>(row.size()), .biHeight = 1, .biPlanes = 1, .biBitCount = 24};
  std::vector<BYTE> bytes(file.bfSize);
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
  BYTE* pixel = bytes.data() + file.bfOffBits;
  for (const uint32_t colour : row) {
    for (const int shift : {0, 8, 16}) *pixel++ = static_cast<BYTE>(colour >> shift);
  }
  return bytes;
}

TEST(Pixkit, DrawingHonoursTheOriginsTheClipAndTheEdges) {
  const UniqueCanvas canvas(CreateCanvas(5, 1));
  SetWindowOrg(canvas.get(), {10, 0});
  SetViewportOrg(canvas.get(), {1, 0});
  DrawTexture(canvas.get(), {8, 0, 11, 1}, TextureOf({kRed, kRed, kBlue}).get());
  SetCanvasClip(canvas.get(), {4, 0, 99, 99});
  FillSolidRect(canvas.get(), {-1000, -1000, 1000, 1000}, kRed);
  EXPECT_THAT(TopRow(canvas), ElementsAre(kRed, kBlue, 0, 0, kRed));
}

TEST(Pixkit, BlendsAndStretches) {
  const UniqueCanvas canvas(CreateCanvas(4, 1));
  DrawTexture(canvas.get(), {0, 0, 4, 1}, TextureOf({kRed, kBlue}).get());
  const std::vector<uint32_t> stretched = TopRow(canvas);
  EXPECT_EQ(stretched.front(), kRed);
  EXPECT_NEAR(stretched[1] & 0xFF, 64, 2);
  EXPECT_EQ(stretched.back(), kBlue);

  DrawTexture(canvas.get(), {0, 0, 4, 1}, TextureOf({kBlue}).get(), kPixDrawUnscaled, 128);
  EXPECT_NEAR(TopRow(canvas)[0] & 0xFF, 128, 1);
  EXPECT_EQ(TopRow(canvas)[1], stretched[1]);
}

TEST(Pixkit, DecodesWithPremultipliedAlpha) {
  const UniqueTexture banner(DecodeTexture(ReadPicture(L"platformres:Signdeck2\\loginbk.jpg")));
  EXPECT_EQ(GetTextureSize(banner.get()).cx, 388);

  const TextureLock dot(UniqueTexture(DecodeTexture(ReadPicture(L"platformres:Status\\online.png"))).get());
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot.Row(8)[8], 0xFF2FB36Bu);
  for (int x = 0; x < dot.width; ++x) EXPECT_LE(dot.Row(1)[x] & 0xFF, dot.Row(1)[x] >> 24) << x;
}

// The camera's thread has no COM of its own.
TEST(Pixkit, DecodesOnAThreadOfItsOwn) {
  UniqueTexture decoded;
  std::thread([&decoded] { decoded.reset(DecodeTexture(BitmapFileOf({kRed, kBlue}))); }).join();
  ASSERT_TRUE(decoded);
  const TextureLock pixels(decoded.get());
  EXPECT_THAT(std::vector(pixels.Row(0), pixels.Row(0) + pixels.width), ElementsAre(kRed, kBlue));
}

std::vector<uint32_t> Pixels(const UniqueTexture& texture) {
  const TextureLock pixels(texture.get());
  return {pixels.Row(0), pixels.Row(0) + pixels.width * pixels.height};
}

// A screen of 4 x 3 whose only image is two blue pixels at (1, 1), with a comment before it.
constexpr BYTE kOffsetGif[] = {'G',  'I',  'F',  '8',  '9', 'a',  4, 0, 3, 0,
                               0x80, 0,    0,                                  // the logical screen, with two colours
                               0xFF, 0,    0,    0,    0,   0xFF,              // red and blue
                               0x21, 0xFE, 2,    'h',  'i', 0,                 // a comment
                               0x2C, 1,    0,    1,    0,   2,    0, 1, 0, 0,  // the image's place and size
                               2,    2,    0x4C, 0x0A, 0,  // its pixels: "clear, 1, 1, end" in 3-bit codes
                               0x3B};

TEST(Pixkit, LaysTheFirstImageOfAGifOnItsScreen) {
  const UniqueTexture decoded(DecodeTexture(kOffsetGif));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(GetTextureSize(decoded.get()).cx, 4);
  EXPECT_THAT(Pixels(decoded), ElementsAre(0, 0, 0, 0, 0, kBlue, kBlue, 0, 0, 0, 0, 0));
}

// A format without a signature of its own in our list goes to the component's search.
TEST(Pixkit, DecodesAFormatThatItHasNoSignatureFor) {
  const uint32_t row[] = {kRed, kBlue};
  std::vector<BYTE> icon = {0, 0, 1, 0, 1, 0, 2, 1, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 22, 0, 0, 0};
  const BITMAPINFOHEADER info{.biSize = sizeof info, .biWidth = 2, .biHeight = 2, .biPlanes = 1, .biBitCount = 32};
  icon.insert(icon.end(), reinterpret_cast<const BYTE*>(&info), reinterpret_cast<const BYTE*>(&info + 1));
  icon.insert(icon.end(), reinterpret_cast<const BYTE*>(row), reinterpret_cast<const BYTE*>(std::end(row)));
  icon.resize(icon.size() + 4);  // The mask, which lets every pixel through.
  icon[14] = static_cast<BYTE>(icon.size() - 22);

  const UniqueTexture decoded(DecodeTexture(icon));
  ASSERT_TRUE(decoded);
  EXPECT_THAT(Pixels(decoded), ElementsAre(kRed, kBlue));
}

TEST(Pixkit, RefusesImpossibleSizesAndSurvivesDamagedPictures) {
  for (const int side : {0, -1, 8193}) EXPECT_FALSE(UniqueTexture(CreateTexture(side, 1))) << side;
  EXPECT_FALSE(UniqueTexture(DecodeTexture({})));
  EXPECT_FALSE(UniqueTexture(DecodeTexture(AsBytes("not a picture"))));
  const CZvBuffer png = ReadPicture(L"platformres:Status\\online.png");
  for (const ByteSpan picture : {png.Bytes(), ByteSpan(kOffsetGif)}) {
    ForEachMutation(picture, 100, [](ByteSpan damaged) { ReleaseTexture(DecodeTexture(damaged)); });
  }
}

}  // namespace
