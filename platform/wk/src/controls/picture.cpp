#include "controls/picture.h"

#include "layout/theme.h"
#include "objects/image.h"

namespace wk {

template <class Load>
HRESULT Picture::Replace(bool wanted, Load load) {
  const auto image = CreateComObject<Image>();
  const HRESULT result = wanted ? load(*image) : S_OK;
  SetBkImage(wanted && SUCCEEDED(result) ? image.Get() : nullptr);
  return result;
}

STDMETHODIMP Picture::SetImageFile(LPCWSTR path) {
  return Replace(!AsView(path).empty(), [&](Image& image) { return image.LoadFile(path); });
}

STDMETHODIMP Picture::SetImageBuffer(IZvBuffer* encoded) {
  return Replace(!AsBytes(encoded).empty(), [&](Image& image) { return image.LoadBuffer(encoded); });
}

STDMETHODIMP Picture::SetImageId(LPCWSTR id) {
  const std::wstring path = theme::FindPicture(AsView(id)).value_or(L"");
  return Replace(!AsView(id).empty(), [&](Image& image) { return image.LoadFile(path.c_str()); });
}

// A picture that is fitted into its place is ringed and bordered where it is drawn, not around the room that it
// leaves.
RECT Picture::FocusArea() const {
  IWkImage* const picture = GetLook().image.normal;
  SIZE size{};
  if (!picture || !GetLook().fit || FAILED(picture->GetSize(&size)) || size.cx <= 0 || size.cy <= 0) {
    return Control::FocusArea();
  }
  return FitPicture(size, LocalRect(), *GetLook().fit);
}

}  // namespace wk
