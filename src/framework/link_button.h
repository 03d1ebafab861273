// The one control that this module gives the GUI layer, for layouts that ask for it by class id. The layer's own
// button, inside it, does all the work.
#pragma once

#include <wk/controls.h>

#include "framework/frame_wrapper.h"

struct ILinkBtn : IWkButton {};
COM_UUID(ILinkBtn, "6d2b8f31-7a4e-4c09-b5d3-19e8c0a7f401");

class CLinkBtn : public FrameWrapper<ILinkBtn, IWkButton, ThreadingModel::Free>,
                 public IWkEventListener,
                 public IWkDrawable {
 public:
  using Interfaces = FrameWrapper::Interfaces::With<IWkEventListener, IWkDrawable>;

  STDMETHODIMP GetText(BSTR* text) override { return Forward(&IWkButton::GetText, text); }
  STDMETHODIMP SetText(LPCWSTR text) override { return Forward(&IWkButton::SetText, text); }

  STDMETHODIMP OnEvent(UINT eventId, IWkElement* sender, IZvData* data) override {
    return Forward(&IWkEventListener::OnEvent, eventId, sender, data);
  }

  STDMETHODIMP Draw(PixCanvas* canvas, int x, int y) override { return Forward(&IWkDrawable::Draw, canvas, x, y); }
};
