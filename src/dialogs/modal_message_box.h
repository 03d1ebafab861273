// The panel's three modal questions: a tip, whether to delete an account, and whether to update the client.
#pragma once

#include <signdeck/dialogs.h>

#include "dialogs/link_markup.h"
#include "framework/event_binder.h"
#include "framework/frame_wrapper.h"
#include "framework/modal_loop.h"

// Keeps the login button disabled for as long as the mask is up.
class MessageBoxModalMixin : public ModalLoopMixin {
 public:
  HRESULT OpenModal(IWkFrame* owner) override;
  HRESULT NotifyModal() override;

 protected:
  using ModalLoopMixin::ModalLoopMixin;
  ~MessageBoxModalMixin() = default;
};

class CModalMessageBox : public FrameWrapper<IModalMessageBox>, public MessageBoxModalMixin {
 public:
  // Each asks in a box of its own. One that cannot be shown counts as cancelled.
  static PromptResult ShowTip(const CZvStringW& text, IWkFrame* owner, TipButtons buttons);
  static DeleteChoice ShowDeleteAccountBox(IWkFrame* owner, const CZvStringW& account);
  // Also starts the update when the user agrees.
  static PromptResult ShowUpdatePrompt(IWkFrame* owner, const CZvStringW& text);

  CModalMessageBox() : MessageBoxModalMixin(AsFrame()) {}

  STDMETHODIMP OnCreate(IWkElement* owner, IZvData*) override;
  STDMETHODIMP OnDestroy() override;

  STDMETHODIMP PromptTip(LPCWSTR text, IWkFrame* owner, PromptResult* result, TipButtons buttons) override;
  STDMETHODIMP PromptDeleteAccount(IWkFrame* owner, LPCWSTR account, PromptResult* result,
                                   DeleteChoice* choice) override;
  STDMETHODIMP PromptUpdate(IWkFrame* owner, LPCWSTR text, PromptResult* result) override;

 private:
  // Shows the page with the message, over a centred row of buttons, and gives the control for its text.
  CComPtr<IWkLinkLabel> ShowMessagePage();
  PromptResult WaitForAnswer();
  void OnOk();
  void OnLinkClick(const DataBag& link);

  PromptResult m_result = PromptResult::Cancel;
  DeleteChoice m_choice = DeleteChoice::None;
  LinkMap m_links;
  FrameEventBinder<CModalMessageBox> m_events{this};
};

inline CComPtr<IModalMessageBox> CreateModalMessageBox() { return CreateComObject<CModalMessageBox>(); }
