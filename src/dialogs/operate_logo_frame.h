// The host's picture at the foot of the window while a login runs. A click opens the address that came with it.
#pragma once

#include <signdeck/dialogs.h>

#include "framework/frame_wrapper.h"

class COperateLogoFrame : public FrameWrapper<IOperateLogoFrame> {
 public:
  STDMETHODIMP OnCreate(IWkElement* parent, IZvData*) override;
  STDMETHODIMP OnDestroy() override;
  STDMETHODIMP OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override;

  STDMETHODIMP HasContent(BOOL* hasContent) override;

 private:
  void LoadOperatingArea();

  CZvStringW m_picturePath;
  CZvStringW m_pictureLink;
  CComPtr<IWkImageCtrl> m_picture;
};

inline CComPtr<IOperateLogoFrame> CreateOperateLogoFrame() { return CreateComObject<COperateLogoFrame>(); }
