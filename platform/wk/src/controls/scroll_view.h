// Scrolls its children up and down, by wheel, by its thumb and by the page keys.
#pragma once

#include <wk/controls.h>

#include "core/control.h"

namespace wk {

class ScrollElement : public Element {
 public:
  ScrollElement() { m_solid = true; }

  void ScrollTo(int offset);

  bool OnMouseDown(POINT point, bool doubleClick) override;
  void OnMouseMove(POINT point) override;
  void OnHoverChanged(bool) override { Invalidate(); }
  bool OnMouseWheel(int delta) override;
  bool OnKeyDown(UINT key) override;

 protected:
  RECT ChildArea() override;
  void OnPaintOverChildren(const Painter& painter) override;

 private:
  int ContentHeight(int width);
  RECT Thumb() const;

  int m_offset = 0;
  int m_overflow = 0;
  std::optional<int> m_thumbGrip;
};

using ScrollView = Control<IWkScrollView, ScrollElement>;

}  // namespace wk
