// The window that asks for the characters in a picture before the server goes on with a login.
#pragma once

#include <signdeck/dialogs.h>

#include "dialogs/link_markup.h"
#include "framework/event_binder.h"
#include "framework/modal_loop.h"
#include "services/component.h"
#include "services/timers.h"

class CLoginValidateCodeFrame2 : public Component<ILoginValidateCodeFrame2, ThreadingModel::Apartment>,
                                 public ModalLoopMixin {
 public:
  CLoginValidateCodeFrame2() : ModalLoopMixin(static_cast<ILoginValidateCodeFrame2*>(this)) {}
  void FinalRelease();

  STDMETHODIMP Show(DWORD context, IWkFrame* owner, IZvData* prompt, BOOL modal) override;
  STDMETHODIMP GetCode(BSTR* code) override;
  STDMETHODIMP SetCode(LPCWSTR code) override;
  STDMETHODIMP_(ValidateCodeReason) GetReason() override { return m_reason; }
  STDMETHODIMP SetPicture(IZvBuffer* picture) override;
  STDMETHODIMP Close() override { return NotifyModal(); }
  STDMETHODIMP GetClosedFlag(BOOL* closed) override { return ReturnValue(closed, IsClosing()); }
  STDMETHODIMP SetClosedFlag(BOOL closed) override;

 private:
  enum class Deferred { Close = 1 };

  HRESULT Create(IWkFrame* owner);
  void FillTexts(const DataBag& info);
  void FillLinkedText(LPCWSTR name, const CZvStringW& text);
  void CloseWithoutCode();

  void OnOk();
  void OnCancel();
  void OnClearLess();
  void OnEditKey(const DataBag& key);
  void OnLinkClick(const DataBag& link);
  void OnAsyncClose(Deferred) { Close(); }
  void OnWindowClosed();

  CComPtr<IWkFrame> m_window;
  CComPtr<IWkEdit> m_edit;
  CComPtr<IZvBuffer> m_picture;
  CZvStringW m_code;
  ValidateCodeReason m_reason = ValidateCodeReason::Dismissed;
  bool m_wantsNewPicture = false;
  LinkMap m_links;
  FrameEventBinder<CLoginValidateCodeFrame2> m_events{this};
  AsyncCallbacks<Deferred> m_deferred{this, &CLoginValidateCodeFrame2::OnAsyncClose};
};

inline CComPtr<ILoginValidateCodeFrame2> CreateValidateCodeFrame() {
  return CreateComObject<CLoginValidateCodeFrame2>();
}
