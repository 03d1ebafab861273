// The Windows Imaging Component reads the picture formats for us, each with the decoder of its format. Left to find
// the decoder itself, as GDI+ leaves it for every picture, the component reads the registry entries of all of them,
// which under Wine costs tens of milliseconds at the first picture of a process.

#include <com/ptr.h>
#include <objidl.h>
#include <shlwapi.h>
#include <wincodec.h>

#include <algorithm>
#include <array>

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
  if (FAILED(converter->GetSize(&width, &height))) return nullptr;
  UniqueTexture texture = MakeTexture(static_cast<int>(width), static_cast<int>(height), kPixCanvasMemory);
  if (!texture) return nullptr;
  const UINT stride = width * sizeof(uint32_t);
  const auto pixels = reinterpret_cast<BYTE*>(texture->pixels);
  return SUCCEEDED(converter->CopyPixels(nullptr, stride, stride * height, pixels)) ? texture.release() : nullptr;
}
