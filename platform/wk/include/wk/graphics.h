// Pictures, fonts and the transform that turns a window like a card. All are made with Util::Wk::CreateObject.
#pragma once

#include <com/guid.h>
#include <pixkit/pixkit.h>
#include <sharekit/buffer.h>

// How a picture meets a rectangle of another size.
enum class WkDrawMode : int {
  Stretch = 0,
  Center = 1,  // at its own size
  Fit = 2,     // whole, in proportion
  Cover = 4,   // filling the rectangle, in proportion
};

struct IWkImage : IUnknown {
  // The path may start with an alias. After a failure the image is empty.
  STDMETHOD(LoadFile)(LPCWSTR path) = 0;
  STDMETHOD(LoadBuffer)(IZvBuffer* encoded) = 0;
  STDMETHOD(SetDrawMode)(WkDrawMode mode) = 0;
  STDMETHOD(GetSize)(SIZE* size) = 0;
  // The texture stays the image's. Null and E_FAIL for an empty image.
  STDMETHOD(GetTexture)(PixTexture** texture) = 0;
  STDMETHOD(DrawTo)(PixCanvas* canvas, RECT rect) = 0;
};
COM_UUID(IWkImage, "704618a6-314d-450b-b621-0abc40584817");

// What is left unset follows the text that the font is given to.
struct IWkFont : IUnknown {
  STDMETHOD(SetFace)(LPCWSTR face) = 0;
  STDMETHOD(SetSize)(float points) = 0;
};
COM_UUID(IWkFont, "4064fbd3-970b-44f3-ab83-2d1c2fc04341");

// Scales an element about its centre and turns it about its upright axis, in perspective. A change shows once the
// object is handed to IWkWin::SetRenderObject again.
struct IWkRenderObject : IUnknown {
  STDMETHOD(Reset)() = 0;
  STDMETHOD(SetRotation)(float degrees) = 0;
  STDMETHOD(GetRotation)(float* degrees) = 0;
  STDMETHOD(SetScaleX)(float scale) = 0;
  STDMETHOD(GetScaleX)(float* scale) = 0;
  STDMETHOD(SetScaleY)(float scale) = 0;
  STDMETHOD(GetScaleY)(float* scale) = 0;
};
COM_UUID(IWkRenderObject, "e297de57-15e1-46eb-b59e-1fe755662c09");
