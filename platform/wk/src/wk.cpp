#include <wk/wk.h>

#include "classes.h"
#include "core/control.h"
#include "layout/loader.h"

namespace Util::Wk {
namespace {

using wk::Element;

ObjectCreator g_creator;
// The class that the creator is being asked for, so that its falling back on us does not ask it again.
const CLSID* g_askedOfCreator = nullptr;

}  // namespace

HRESULT CreateObject(REFCLSID classId, REFIID interfaceId, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  const HRESULT result = wk::CreateOwnObject(classId, interfaceId, object);
  if (result != REGDB_E_CLASSNOTREG || !g_creator || (g_askedOfCreator && *g_askedOfCreator == classId)) return result;
  const ScopedValue asking(g_askedOfCreator, &classId);
  return g_creator(classId, interfaceId, object);
}

void SetObjectCreator(ObjectCreator creator) { g_creator = std::move(creator); }

HRESULT RawCreateWkElementByXtml(LPCWSTR path, IWkElement** element, IWkElement* parent, LPCWSTR root) {
  if (!element) return E_POINTER;
  Element* container = Element::From(parent);
  Element* existing = Element::From(*element);
  if ((parent && !container) || (*element && !existing)) return E_INVALIDARG;

  const wk::Ref<Element> built = wk::LoadLayout(AsView(path), std::wstring(AsView(root)), container, existing);
  return built && existing ? S_OK : wk::ReturnElement(element, built);
}

HRESULT DispatchFrameMsg(IWkElement* element, tagBaseArg* message, BOOL* handled, LRESULT* result) {
  Element* target = Element::From(element);
  if (!target || !message || !handled || !result) return E_INVALIDARG;
  target->Deliver(target->Outer(), *message, *handled, *result);
  return S_OK;
}

HRESULT ScreenPoint2ClientPoint(IWkElement* element, POINT* point) {
  const Element* target = Element::From(element);
  if (!target || !point) return E_INVALIDARG;
  const RECT rect = target->ScreenRect();
  *point = {point->x - rect.left, point->y - rect.top};
  return S_OK;
}

HRESULT TopFrameFromPoint(IWkElement* root, POINT screenPoint, IWkElement** element) {
  const HRESULT result = ScreenPoint2ClientPoint(root, &screenPoint);
  return FAILED(result) ? result : wk::ReturnElement(element, Element::From(root)->HitTest(screenPoint));
}

void ClosePopupWindows() { wk::Window::DismissAll(); }

int GetLiveObjectCount() { return com::g_moduleLocks; }

}  // namespace Util::Wk
