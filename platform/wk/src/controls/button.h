// Push buttons, and what check boxes and radio buttons share with them.
#pragma once

#include <wk/controls.h>

#include "core/control.h"

namespace wk {

class ButtonElement : public Element {
 public:
  ButtonElement();

  // As a click does.
  virtual void Press();

  bool SetAttribute(std::wstring_view name, std::wstring_view value) override;
  bool OnMouseDown(POINT, bool) override { return true; }
  void OnMouseUp(POINT point, bool inside) override;
  bool OnKeyDown(UINT key) override;
  bool OnDialogKey(UINT key) override;

 protected:
  SIZE Measure(int width) override;
  void OnPaint(const Painter& painter) override;

  std::wstring m_text;

 private:
  bool m_isDefault = false;
  bool m_isCancel = false;
};

template <class Interface, class Behaviour = ButtonElement>
class ButtonControl : public Control<Interface, Behaviour> {
 public:
  STDMETHODIMP GetText(BSTR* text) override { return ReturnText(text, this->m_text); }
  STDMETHODIMP SetText(LPCWSTR text) override { return this->Change(this->m_text, AsView(text)); }
};

class Button : public ButtonControl<IWkButton>, public IWkEventListener, public IWkDrawable {
 public:
  using Interfaces = Control::Interfaces::With<IWkEventListener, IWkDrawable>;

  STDMETHODIMP OnEvent(UINT eventId, IWkElement* sender, IZvData* data) override;
  STDMETHODIMP Draw(PixCanvas* canvas, int x, int y) override;
};

}  // namespace wk
