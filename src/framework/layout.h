// Building elements from the skin's layouts. A path names a file and one of its nodes:
// "platformxtml:Signdeck2\SingleSigndeck.xml|singlepanel".
#pragma once

#include <com/ptr.h>
#include <wk/frame.h>

#include <string_view>

// Builds the node into an element that exists, in place of the children that it had.
HRESULT CreateElementByXtml(std::wstring_view path, IWkElement* element, IWkElement* parent);

// Builds the node as a new element that has the interface; empty, with nothing left on the screen, otherwise.
CComPtr<IWkElement> CreateWindowByXtml(std::wstring_view path, REFIID iid, IWkElement* parent);

template <class Interface = IWkFrame>
CComPtr<Interface> CreateWkFrameFromLayout(std::wstring_view path, IWkElement* parent) {
  return CComQIPtr<Interface>(CreateWindowByXtml(path, __uuidof(Interface), parent));
}
