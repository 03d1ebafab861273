// The small objects that only carry settings to an element: font, link item and render object.
#pragma once

#include <com/object.h>
#include <wk/controls.h>

#include <algorithm>
#include <cmath>

#include "paint/font.h"
#include "paint/transform.h"
#include "text/markup.h"

namespace wk {

class FontObject : public CComObjectRoot<>, public IWkFont {
 public:
  using Interfaces = InterfaceMap<IWkFont>;

  void ApplyTo(FontDescription& description) const {
    if (!m_face.empty()) description.face = m_face;
    if (m_pixels > 0) description.pixels = m_pixels;
  }

  STDMETHODIMP SetFace(LPCWSTR face) override { return ReturnValue(&m_face, AsView(face)); }
  STDMETHODIMP SetSize(float points) override {
    constexpr float kPixelsPerPoint = 96.0f / 72;
    constexpr float kMaxPoints = 200;
    if (!(points > 0 && points <= kMaxPoints)) return E_INVALIDARG;
    return ReturnValue(&m_pixels, std::lround(points * kPixelsPerPoint));
  }

 private:
  std::wstring m_face;
  int m_pixels = 0;
};

class LinkItem : public CComObjectRoot<>, public IWkLinkItem {
 public:
  using Interfaces = InterfaceMap<IWkLinkItem>;

  const TextSpan& Span() const { return m_span; }

  STDMETHODIMP SetStyleName(LPCWSTR style) override { return ReturnValue(&m_span.style, AsView(style)); }
  STDMETHODIMP SetName(LPCWSTR name) override { return ReturnValue(&m_span.label, AsView(name)); }
  STDMETHODIMP SetLink(BOOL link) override {
    return ReturnValue(&m_span.kind, link ? TextSpan::Kind::LinkItem : TextSpan::Kind::Styled);
  }
  STDMETHODIMP SetRange(int first, int last) override {
    if (first < 0) return E_INVALIDARG;
    m_span.begin = first;
    m_span.end = last < first ? first : last + 1u;
    return S_OK;
  }

 private:
  TextSpan m_span{.kind = TextSpan::Kind::Styled};
};

class RenderObject : public CComObjectRoot<>, public IWkRenderObject {
 public:
  using Interfaces = InterfaceMap<IWkRenderObject>;

  STDMETHODIMP Reset() override { return ReturnValue(&m_transform, Transform{}); }
  STDMETHODIMP SetRotation(float degrees) override { return Set(m_transform.degrees, degrees, kMaxDegrees); }
  STDMETHODIMP GetRotation(float* degrees) override { return ReturnValue(degrees, m_transform.degrees); }
  STDMETHODIMP SetScaleX(float scale) override { return Set(m_transform.scaleX, scale, kMaxScale); }
  STDMETHODIMP GetScaleX(float* scale) override { return ReturnValue(scale, m_transform.scaleX); }
  STDMETHODIMP SetScaleY(float scale) override { return Set(m_transform.scaleY, scale, kMaxScale); }
  STDMETHODIMP GetScaleY(float* scale) override { return ReturnValue(scale, m_transform.scaleY); }

 private:
  static constexpr float kMaxDegrees = 3600;
  static constexpr float kMaxScale = 4;

  static HRESULT Set(float& field, float value, float limit) {
    return std::abs(value) <= limit ? ReturnValue(&field, value) : E_INVALIDARG;
  }

  Transform m_transform;
};

}  // namespace wk
