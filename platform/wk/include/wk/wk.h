// The entry points of Wk.dll.
#pragma once

#include <com/ptr.h>
#include <wk/frame.h>

#include <functional>

#ifdef WK_EXPORTS
#define WK_API __declspec(dllexport)
#else
#define WK_API __declspec(dllimport)
#endif

namespace Util::Wk {

// Makes one of the layer's objects, whose class id is the id of its interface. Other classes are asked of the object
// creator; REGDB_E_CLASSNOTREG when that does not know them either.
WK_API HRESULT CreateObject(REFCLSID classId, REFIID interfaceId, void** object);

template <class Interface>
CComPtr<Interface> Create() {
  CComPtr<Interface> object;
  CreateObject(__uuidof(Interface), IID_PPV_ARGS(&object));
  return object;
}

// The host's way to the classes of its modules. It may itself fall back on CreateObject. Set an empty one before the
// code behind it goes away.
using ObjectCreator = std::function<HRESULT(REFCLSID classId, REFIID interfaceId, void** object)>;
WK_API void SetObjectCreator(ObjectCreator creator);

// Builds the node of a layout ("FILE|NODE"; FILE starts with an alias or lies under `root`) as the topmost child of
// `parent`, or as a window without one. When `*element` is set, the node is built into that element, in place of any
// children it had; otherwise a new element is handed out. A failure is logged and leaves nothing behind.
WK_API HRESULT RawCreateWkElementByXtml(LPCWSTR path, IWkElement** element, IWkElement* parent, LPCWSTR root);

// Gives a message to one element, with that element as the sender. It does not climb.
WK_API HRESULT DispatchFrameMsg(IWkElement* element, tagBaseArg* message, BOOL* handled, LRESULT* result);

WK_API HRESULT ScreenPoint2ClientPoint(IWkElement* element, POINT* point);

// The element under `root` that the pointer would reach at a point of the screen. E_FAIL when there is none.
WK_API HRESULT TopFrameFromPoint(IWkElement* root, POINT screenPoint, IWkElement** element);

// Closes every drop-down list, menu and tip.
WK_API void ClosePopupWindows();

// How many of the layer's objects exist; back where it was once a closed window has been released.
WK_API int GetLiveObjectCount();

}  // namespace Util::Wk
