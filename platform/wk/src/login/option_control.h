// The sign-in options: two check boxes and a button for the online status, each of which a layout may leave out.
#pragma once

#include <wk/login_controls.h>

#include "controls/check_box.h"
#include "login/popup_list.h"

namespace wk {

// Shows a status as its dot, and drops the menu of all of them.
class StatusButton : public Button {
 public:
  StatusButton();

  WORD Status() const { return m_status; }
  // False, and no change, for a value that the menu does not offer.
  bool SetStatus(WORD status);

  void Press() override;
  bool OnKeyDown(UINT key) override;
  void OnFocusChanged(bool focused, FocusCause cause) override;

 private:
  void OnOpened() override { SetStatus(m_status); }
  void Choose(int index);

  PopupList m_menu;
  WORD m_status;
};

class OptionControl : public Control<IWkOptionCtrl>, public IWkEventListener {
 public:
  using Interfaces = Control::Interfaces::With<IWkEventListener>;

  STDMETHODIMP GetCheck(WkOption option, BOOL* checked) override;
  STDMETHODIMP SetCheck(WkOption option, BOOL checked) override;
  STDMETHODIMP GetStatus(WORD* status) override;
  STDMETHODIMP SetStatus(WORD status) override;

  // Hears its own children.
  STDMETHODIMP OnEvent(UINT eventId, IWkElement* sender, IZvData* data) override;

 private:
  void OnOpened() override;
  CheckBox* BoxFor(WkOption option) const;
  StatusButton* FindStatusButton() const;
};

}  // namespace wk
