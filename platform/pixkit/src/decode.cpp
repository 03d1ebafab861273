// The Windows Imaging Component reads the picture formats for us, each with the decoder of its format. Left to find
// the decoder itself, as GDI+ leaves it for every picture, the component reads the registry entries of all of them,
// which under Wine costs tens of milliseconds at the first picture of a process.

#include <com/ptr.h>
#include <objidl.h>
#include <shlwapi.h>
#include <wincodec.h>

#include <algorithm>
#include <array>
#include <optional>

#include "surfaces.h"

namespace {

struct Format {
  std::array<BYTE, 4> signature;
  size_t signatureLength;
  CLSID decoder;
};

const Format kFormats[] = {
    {{0x89, 'P', 'N', 'G'}, 4, CLSID_WICPngDecoder},
    {{0xFF, 0xD8, 0xFF}, 3, CLSID_WICJpegDecoder},
    {{'G', 'I', 'F', '8'}, 4, CLSID_WICGifDecoder},
    {{'B', 'M'}, 2, CLSID_WICBmpDecoder},
};

// A thread of the camera may have no COM of its own.
class ComOnThisThread {
 public:
  ComOnThisThread() : m_result(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
  ~ComOnThisThread() {
    if (SUCCEEDED(m_result)) CoUninitialize();
  }
  ComOnThisThread(const ComOnThisThread&) = delete;
  ComOnThisThread& operator=(const ComOnThisThread&) = delete;

 private:
  HRESULT m_result;
};

CComPtr<IWICBitmapDecoder> OpenDecoder(IWICImagingFactory* factory, IStream* stream, std::span<const BYTE> encoded) {
  CComPtr<IWICBitmapDecoder> decoder;
  const auto format = std::ranges::find_if(kFormats, [encoded](const Format& each) {
    return encoded.size() >= each.signatureLength &&
           std::equal(each.signature.begin(), each.signature.begin() + each.signatureLength, encoded.begin());
  });
  if (format == std::end(kFormats)) {
    factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder);
  } else if (SUCCEEDED(CoCreateInstance(format->decoder, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&decoder))) &&
             FAILED(decoder->Initialize(stream, WICDecodeMetadataCacheOnDemand))) {
    decoder.Reset();
  }
  return decoder;
}

// Where the decoded frame lies on the whole picture.
struct Placement {
  UINT screenWidth, screenHeight;
  UINT left, top;
};

// A GIF's first image may be smaller than its logical screen, which is the size of the picture, and lie anywhere on
// it; the component hands out that image alone, at its own size.
std::optional<Placement> FindGifPlacement(std::span<const BYTE> gif) {
  constexpr size_t kHeaderSize = 13;
  constexpr BYTE kExtension = 0x21, kImage = 0x2C;
  const auto word = [&](size_t at) { return static_cast<UINT>(gif[at] | gif[at + 1] << 8); };
  if (gif.size() < kHeaderSize) return std::nullopt;

  const BYTE flags = gif[10];
  size_t at = kHeaderSize + ((flags & 0x80) ? 3u << ((flags & 7) + 1) : 0);
  while (at < gif.size() && gif[at] == kExtension) {
    at += 2;  // The introducer and the label; then sub-blocks, each after its length, until an empty one.
    while (at < gif.size() && gif[at] != 0) at += gif[at] + 1;
    ++at;
  }
  if (at + 5 > gif.size() || gif[at] != kImage) return std::nullopt;
  return Placement{word(6), word(8), word(at + 1), word(at + 3)};
}

// Copies the frame onto a transparent screen, cut to its edges.
UniqueTexture Compose(IWICBitmapSource* frame, const Placement& place) {
  UINT width = 0, height = 0;
  if (FAILED(frame->GetSize(&width, &height))) return nullptr;
  UniqueTexture texture =
      MakeTexture(static_cast<int>(place.screenWidth), static_cast<int>(place.screenHeight), kPixCanvasMemory);
  if (!texture || place.left >= place.screenWidth || place.top >= place.screenHeight) return texture;

  const WICRect shown{0, 0, static_cast<INT>(std::min(width, place.screenWidth - place.left)),
                      static_cast<INT>(std::min(height, place.screenHeight - place.top))};
  if (shown.Width == 0 || shown.Height == 0) return texture;
  const UINT stride = place.screenWidth * sizeof(uint32_t);
  const UINT size = stride * (shown.Height - 1) + shown.Width * sizeof(uint32_t);
  const auto corner = reinterpret_cast<BYTE*>(texture->Row(static_cast<int>(place.top)) + place.left);
  return SUCCEEDED(frame->CopyPixels(&shown, stride, size, corner)) ? std::move(texture) : nullptr;
}

}  // namespace

PixTexture* DecodeTexture(std::span<const BYTE> encoded) {
  if (encoded.empty()) return nullptr;
  const ComOnThisThread com;
  CComPtr<IWICImagingFactory> factory;
  CComPtr<IStream> stream;
  *&stream = SHCreateMemStream(encoded.data(), encoded.size());
  if (!stream ||
      FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))))
    return nullptr;

  const CComPtr<IWICBitmapDecoder> decoder = OpenDecoder(factory, stream, encoded);
  CComPtr<IWICBitmapFrameDecode> frame;
  CComPtr<IWICFormatConverter> converter;
  if (!decoder || FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom))) {
    return nullptr;
  }

  UINT width = 0, height = 0;
  GUID container{};
  if (FAILED(converter->GetSize(&width, &height)) || FAILED(decoder->GetContainerFormat(&container))) return nullptr;
  auto place = container == GUID_ContainerFormatGif ? FindGifPlacement(encoded) : std::nullopt;
  // Some writers leave the screen empty and mean the image's own size.
  if (!place || place->screenWidth == 0 || place->screenHeight == 0) place = Placement{width, height, 0, 0};
  return Compose(converter, *place).release();
}
