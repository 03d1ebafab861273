// Finding and handling the controls of a layout. A skin may leave any of them out, so everything here accepts null
// and then does nothing.
#pragma once

#include <sharekit/string.h>
#include <wk/controls.h>
#include <wk/wk.h>

// Empty when there is no such element under the parent, or when it is another kind of control.
template <class Interface = IWkFrame>
CComPtr<Interface> FindChildControl(IWkElement* parent, LPCWSTR name) {
  CComPtr<IWkElement> child;
  if (parent && name) parent->FindChild(name, &child);
  return CComQIPtr<Interface>(child);
}

// For the operations that have no helper below: CallIfPresent(m_logo, &IWkWin::SetAlpha, 255). E_FAIL for null.
template <class Pointer, class Interface, class... Params>
HRESULT CallIfPresent(const Pointer& object, HRESULT (STDMETHODCALLTYPE Interface::*operation)(Params...),
                      std::type_identity_t<Params>... args) {
  Interface* target = object;
  return target ? (target->*operation)(args...) : E_FAIL;
}

// Calls a getter and gives its value, zero on failure: ReadValue(m_logo, &IWkWin::GetPos).
template <class Pointer, class Interface, class Value>
Value ReadValue(const Pointer& object, HRESULT (STDMETHODCALLTYPE Interface::*getter)(Value*)) {
  Value value{};
  CallIfPresent(object, getter, &value);
  return value;
}

inline void ShowControl(IWkWin* control, bool show = true) { CallIfPresent(control, &IWkWin::SetHidden, !show); }
inline void HideControl(IWkWin* control) { ShowControl(control, false); }
inline bool IsControlShown(IWkWin* control) { return control && !ReadValue(control, &IWkWin::IsHidden); }
inline void EnableControl(IWkWin* control, bool enable = true) {
  CallIfPresent(control, &IWkWin::EnableWindow, enable);
}
inline void FocusControl(IWkWin* control) { CallIfPresent(control, &IWkWin::SetFocus); }
inline void CloseControl(IWkElement* control) { CallIfPresent(control, &IWkElement::Close); }

// For a control that a fade may have left translucent.
inline void ShowOpaque(IWkWin* control) {
  CallIfPresent(control, &IWkWin::SetAlpha, 255);
  ShowControl(control);
}
inline void RestartAnimation(IWkWin* control, IWkAnimation* animation) {
  CallIfPresent(control, &IWkWin::StopAnimation, animation);
  CallIfPresent(control, &IWkWin::StartAnimation, animation);
}

inline bool IsChecked(IWkCheckable* box) { return ReadValue(box, &IWkCheckable::GetCheck); }
inline void SetChecked(IWkCheckable* box, bool checked) { CallIfPresent(box, &IWkCheckable::SetCheck, checked); }

// For any control that has a SetText.
template <class Pointer>
void SetControlText(const Pointer& control, const CZvStringW& text) {
  if (control) control->SetText(text.c_str());
}

// The window that shows an element; null when it is not open.
HWND GetWindowHandle(IWkElement* element);

CComPtr<IWkFrame> GetParentFrame(IWkElement* element);

// The top-level frame that shows the element.
CComPtr<IWkFrame> GetOwnerFrame(IWkElement* element);

// The sender of the messages that are about a frame itself. Only for comparing: it carries no reference.
IWkElement* GetOwnWindowIdentity(IWkElement* frame);

void RaiseFrameEvent(IWkElement* element, UINT eventId, IZvData* data = nullptr);

// An empty image, or one with the picture of a file.
CComPtr<IWkImage> CreateWkImage();
CComPtr<IWkImage> CreateWkImage(const CZvStringW& path);

// The face that the string bundle names for the login window.
CComPtr<IWkFont> CreateLoginFont(float points);

// For IWkWin::StartAnimation; the duration is in units of kWkAnimationStep.
CComPtr<IWkAlphaAnimation> CreateAlphaAnimation(BYTE from, BYTE to, UINT steps);
