// The image control.
#pragma once

#include <wk/controls.h>

#include "core/control.h"

namespace wk {

// Each setter goes through Replace, which hands over a new image only if it loaded; an empty
// argument or a failed load leaves the control without a picture.
class Picture : public Control<IWkImageCtrl> {
 public:
  Picture() { m_solid = true; }

  STDMETHODIMP SetImageFile(LPCWSTR path) override;
  STDMETHODIMP SetImageBuffer(IZvBuffer* encoded) override;
  STDMETHODIMP SetImageId(LPCWSTR id) override;

  RECT FocusArea() const override;
  RECT BorderArea() const override { return FocusArea(); }

 private:
  // `load` fills a new image.
  template <class Load>
  HRESULT Replace(bool wanted, Load load);
};

}  // namespace wk
