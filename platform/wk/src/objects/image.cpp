#include "objects/image.h"

#include <sharekit/file.h>

#include <map>

#include "layout/theme.h"
#include "layout/xml.h"
#include "paint/painter.h"

namespace wk {
namespace {

std::shared_ptr<PixTexture> Decode(ByteSpan encoded) { return UniqueTexture(DecodeTexture(encoded)); }

std::shared_ptr<PixTexture> ReadPicture(std::wstring_view path) {
  const std::optional<CZvBuffer> bytes = FS::ReadAll(path);
  const auto texture = bytes ? Decode(*bytes) : nullptr;
  if (!texture) LogSkinFault(path, bytes ? L"not a picture" : L"the file cannot be read");
  return texture;
}

// The skin's pictures are few, never change, and are asked for at every step of an animation.
std::shared_ptr<PixTexture> ReadPictureOnce(std::wstring_view path) {
  static std::map<std::wstring, std::shared_ptr<PixTexture>> skinPictures;
  if (!path.starts_with(L"platformres:") && !path.starts_with(L"sysres:")) return ReadPicture(path);
  const auto [entry, isNew] = skinPictures.try_emplace(FS::ConvertToPureFile(path));
  if (isNew) entry->second = ReadPicture(path);
  return entry->second;
}

}  // namespace

STDMETHODIMP Image::LoadFile(LPCWSTR path) {
  m_texture = AsView(path).empty() ? nullptr : ReadPictureOnce(path);
  return m_texture ? S_OK : E_FAIL;
}

STDMETHODIMP Image::LoadBuffer(IZvBuffer* encoded) {
  m_texture = Decode(AsBytes(encoded));
  return m_texture ? S_OK : E_FAIL;
}

STDMETHODIMP Image::GetTexture(PixTexture** texture) {
  const HRESULT result = ReturnValue(texture, m_texture.get());
  return m_texture ? result : E_FAIL;
}

STDMETHODIMP Image::DrawTo(PixCanvas* canvas, RECT rect) {
  if (!canvas || !m_texture) return E_FAIL;
  const RECT target = FitPicture(GetTextureSize(m_texture.get()), rect, m_mode);
  const RECT clip = GetCanvasClip(canvas);
  SetCanvasClip(canvas, Intersection(clip, ToCanvasPixels(canvas, rect)));
  DrawTexture(canvas, target, m_texture.get());
  SetCanvasClip(canvas, clip);
  return S_OK;
}

PixTexture* TextureOf(IWkImage* image) {
  PixTexture* texture = nullptr;
  if (image) image->GetTexture(&texture);
  return texture;
}

std::optional<CComPtr<IWkImage>> ParsePicture(std::wstring_view text) {
  if (text == L"none") return CComPtr<IWkImage>();
  const auto path = text.starts_with(L'@') ? theme::FindPicture(text.substr(1)) : std::wstring(text);
  if (!path) return std::nullopt;
  const CComPtr<IWkImage> image = CreateComObject<Image>();
  image->LoadFile(path->c_str());
  return image;
}

}  // namespace wk
