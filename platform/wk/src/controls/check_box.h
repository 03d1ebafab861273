// Check boxes, radio buttons and radio groups.
#pragma once

#include "controls/button.h"

namespace wk {

// The look's background, border and tint dress the mark in front of the text.
class CheckBox : public ButtonControl<IWkCheckable> {
 public:
  using Interfaces = Control::Interfaces::With<IWkButton>;

  bool Checked() const { return m_checked; }

  STDMETHODIMP GetCheck(BOOL* checked) override { return ReturnValue(checked, m_checked); }
  // Raises WkEvent::kCheckChanged when it changes anything.
  STDMETHODIMP SetCheck(BOOL checked) override;

  void Press() override;
  bool SetAttribute(std::wstring_view name, std::wstring_view value) override;
  State CurrentState() const override;
  bool OnKeyDown(UINT key) override;

 protected:
  SIZE Measure(int width) override;
  void OnPaint(const Painter& painter) override;
  virtual void PaintMark(const Painter& painter, const RECT& box, PixColor color) const;

 private:
  bool m_checked = false;
};

class RadioButton : public CheckBox {
 public:
  STDMETHODIMP SetCheck(BOOL checked) override;
  void Press() override;
  // A group that has a choice is one stop; the arrow keys move within it.
  bool IsTabStop() const override;

 protected:
  void PaintMark(const Painter& painter, const RECT& box, PixColor color) const override;
};

class RadioGroup : public Control<IWkRadioGroup> {
 public:
  std::vector<Ref<RadioButton>> Items();

  STDMETHODIMP GetSelectedItem(BSTR* name) override;
  STDMETHODIMP SetSelectedItem(LPCWSTR name) override;

  bool OnKeyDown(UINT key) override;
};

}  // namespace wk
