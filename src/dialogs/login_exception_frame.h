// The notice of a login that the server refused with an explanation: a logo, texts with links, and buttons.
#pragma once

#include <sharekit/timer.h>
#include <signdeck/dialogs.h>

#include "dialogs/exception_notice.h"
#include "dialogs/link_markup.h"
#include "framework/event_binder.h"
#include "framework/frame_wrapper.h"
#include "framework/modal_loop.h"

class CLoginExceptionFrame : public FrameWrapper<ILoginExceptionFrame>, public ModalLoopMixin {
 public:
  CLoginExceptionFrame() : ModalLoopMixin(AsFrame()) {}

  STDMETHODIMP OnCreate(IWkElement* parent, IZvData* info) override;
  STDMETHODIMP OnDestroy() override;

  STDMETHODIMP ShowMessage(LPCWSTR text, IZvData* options, HWND owner) override;
  STDMETHODIMP ShowExceptionInfo(IZvData* info, IWkFrame* parent, DWORD uin) override;
  STDMETHODIMP ShowSimpleMessage(LPCWSTR text, IZvData*, IWkFrame* owner) override;
  STDMETHODIMP Reserved1(DWORD, DWORD, DWORD) override { return S_OK; }
  STDMETHODIMP Reserved2(DWORD, DWORD, DWORD) override { return S_OK; }

 private:
  void FillControls(const ExceptionNotice& notice);
  void FillLinkedText(LPCWSTR name, const CZvStringW& text);
  void FillLowerArea(const ExceptionNotice& notice);
  void FillButtons(const ExceptionNotice& notice);
  void OfferExtraButton();
  void ClaimKeyboard();

  void OnButton(const NoticeButton& button);
  void OnExtraButton();
  void OnLinkClick(const DataBag& link);

  DWORD m_uin = 0;
  LinkMap m_links;
  FrameEventBinder<CLoginExceptionFrame> m_events{this};
  ScopedTimer m_focusTimer;
};

inline CComPtr<ILoginExceptionFrame> CreateLoginExceptionFrame() { return CreateComObject<CLoginExceptionFrame>(); }
