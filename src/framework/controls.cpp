#include "framework/controls.h"

#include "services/resources.h"

HWND GetWindowHandle(IWkElement* element) { return ReadValue(CComQIPtr<IWkFrame>(element), &IWkFrame::GetHWND); }

CComPtr<IWkFrame> GetParentFrame(IWkElement* element) {
  CComPtr<IWkElement> parent;
  CallIfPresent(element, &IWkElement::GetParent, &parent);
  return CComQIPtr<IWkFrame>(parent);
}

CComPtr<IWkFrame> GetOwnerFrame(IWkElement* element) {
  CComPtr<IWkWin> window;
  CallIfPresent(CComQIPtr<IWkFrame>(element), &IWkFrame::GetWindow, &window);
  return CComQIPtr<IWkFrame>(window);
}

IWkElement* GetOwnWindowIdentity(IWkElement* frame) {
  CComPtr<IWkElement> host;
  CallIfPresent(frame, &IWkElement::GetHostFrame, &host);
  return host;
}

void RaiseFrameEvent(IWkElement* element, UINT eventId, IZvData* data) {
  CallIfPresent(CComQIPtr<IWkEventSource>(element), &IWkEventSource::RaiseEvent, eventId, data);
}

CComPtr<IWkImage> CreateWkImage() { return Util::Wk::Create<IWkImage>(); }

CComPtr<IWkImage> CreateWkImage(const CZvStringW& path) {
  auto image = CreateWkImage();
  CallIfPresent(image, &IWkImage::LoadFile, path.c_str());
  return image;
}

CComPtr<IWkFont> CreateLoginFont(float points) {
  auto font = Util::Wk::Create<IWkFont>();
  if (font) {
    font->SetFace(LoadPlatformString(L"Login_FontType"));
    font->SetSize(points);
  }
  return font;
}

CComPtr<IWkAlphaAnimation> CreateAlphaAnimation(BYTE from, BYTE to, UINT steps) {
  auto animation = Util::Wk::Create<IWkAlphaAnimation>();
  if (animation) {
    animation->SetFrom(from);
    animation->SetTo(to);
    animation->SetDuration(steps);
  }
  return animation;
}
