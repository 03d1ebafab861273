// What the windows that stand modally over another frame share: the mask that they are built on, the announcements
// on the panel's event bus, and the nested message loop.
#pragma once

#include <signdeck/login_main_frame.h>

#include <functional>

class ModalLoopMixin {
 public:
  // Lays the mask over the owner and announces it. E_FAIL when the owner is null or has no parent.
  virtual HRESULT OpenModal(IWkFrame* owner);
  // Closes the mask with all that stands on it, announces the end and stops the loop.
  virtual HRESULT NotifyModal();
  // Returns when the modal state has ended or the owner's window is about to; false, at once, without an owner.
  // The mask is still up when the loop was left for any reason but NotifyModal.
  bool RunModalLoop();

 protected:
  // `host` is the object that has the mixin as its base.
  explicit ModalLoopMixin(IUnknown* host) : m_host(host) {}
  ~ModalLoopMixin() = default;

  // OpenModal, after which `build` makes the window on the mask. A failure leaves no mask behind.
  bool OpenModalWindow(IWkElement* owner, const std::function<bool(IWkWin* mask)>& build);

  // The parent for the modal window; null outside the modal state.
  IWkWin* GetMask() const { return m_mask; }

  // Whether the user ended the modal state, which is then announced as cancelled.
  bool IsClosing() const { return m_closing; }
  void SetClosing(bool closing) { m_closing = closing; }
  void CancelModal();

 private:
  IUnknown* m_host;
  CComPtr<IWkFrame> m_owner;
  CComPtr<IWkWin> m_mask;
  bool m_stop = false;
  bool m_closing = false;
};
