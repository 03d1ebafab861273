// The image object, and pictures as layouts name them.
#pragma once

#include <com/object.h>
#include <wk/graphics.h>

#include <memory>
#include <optional>
#include <string_view>

namespace wk {

class Image : public CComObjectRoot<>, public IWkImage {
 public:
  using Interfaces = InterfaceMap<IWkImage>;

  STDMETHODIMP LoadFile(LPCWSTR path) override;
  STDMETHODIMP LoadBuffer(IZvBuffer* encoded) override;
  STDMETHODIMP SetDrawMode(WkDrawMode mode) override { return ReturnValue(&m_mode, mode); }
  STDMETHODIMP GetSize(SIZE* size) override { return ReturnValue(size, GetTextureSize(m_texture.get())); }
  STDMETHODIMP GetTexture(PixTexture** texture) override;
  STDMETHODIMP DrawTo(PixCanvas* canvas, RECT rect) override;

 private:
  std::shared_ptr<PixTexture> m_texture;
  WkDrawMode m_mode = WkDrawMode::Stretch;
};

// Null for no image and for an empty one.
PixTexture* TextureOf(IWkImage* image);

// A path, "@id" or "none" (null). A file that cannot be read gives an empty image and a line in the log.
std::optional<CComPtr<IWkImage>> ParsePicture(std::wstring_view text);

}  // namespace wk
