// The adapter that the manager hands to the host, which may hold it for longer than the manager lives.
#pragma once

#include <signdeck/signdeck_mgr.h>

#include "services/delegate.h"

template <>
class DelegateAdapter<ISigndeckHostSink> : public DelegateAdapterBase<ISigndeckHostSink> {
 public:
  struct Handlers {
    Handler<> requestClose;
    Handler<IWkFrame**, BOOL*> getMainFrameEx;
    Handler<HWND*> getMainFrameWindow;
    Handler<> enterLogining;
    Handler<> showDefaultPanel;
    Handler<BOOL*> isMultiLoginAllowed;
    Handler<DWORD*> getCurrentUin;
  } handlers;

  STDMETHODIMP RequestClose() override { return handlers.requestClose(); }
  STDMETHODIMP GetMainFrameEx(IWkFrame** frame, BOOL* found) override { return handlers.getMainFrameEx(frame, found); }
  STDMETHODIMP GetMainFrameWindow(HWND* window) override { return handlers.getMainFrameWindow(window); }
  STDMETHODIMP EnterLogining() override { return handlers.enterLogining(); }
  STDMETHODIMP ShowDefaultPanel() override { return handlers.showDefaultPanel(); }
  STDMETHODIMP IsMultiLoginAllowed(BOOL* allowed) override { return handlers.isMultiLoginAllowed(allowed); }
  STDMETHODIMP Reserved1(DWORD, DWORD) override { return S_OK; }
  STDMETHODIMP Reserved2(DWORD) override { return S_OK; }
  STDMETHODIMP Reserved3(DWORD) override { return S_OK; }
  STDMETHODIMP GetCurrentUin(DWORD* uin) override { return handlers.getCurrentUin(uin); }
};
