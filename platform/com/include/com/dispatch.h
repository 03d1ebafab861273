// IDispatch and IProvideClassInfo for a module that ships no type library: the interfaces are there, and every
// request for type information says that the library is not registered.
#pragma once

#include <com/ptr.h>

#include <ocidl.h>

template <class Interface>
class IDispatchImpl : public Interface {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) override { return ReturnValue(count, 1u); }
  STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    return index == 0 ? TYPE_E_LIBNOTREGISTERED : DISP_E_BADINDEX;
  }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return TYPE_E_LIBNOTREGISTERED; }
  STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return TYPE_E_LIBNOTREGISTERED;
  }
};

class IProvideClassInfoImpl : public IProvideClassInfo {
 public:
  STDMETHODIMP GetClassInfo(ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    return TYPE_E_LIBNOTREGISTERED;
  }
};
