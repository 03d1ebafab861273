// The class object of a COM class, and the way to reach one in a DLL that is not registered.
#pragma once

#include <com/object.h>

// Lives as long as its module. It has no count of its own: a caller's reference is a lock on the module.
class ClassFactory final : public IClassFactory {
 public:
  using Creator = HRESULT (*)(IUnknown* outer, REFIID iid, void** out);

  explicit ClassFactory(Creator create) : m_create(create) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    return com::detail::AnswerQuery(InterfaceMap<IClassFactory>::Find(this, iid), out);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++com::g_moduleLocks; }
  STDMETHODIMP_(ULONG) Release() override { return --com::g_moduleLocks; }

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer && iid != __uuidof(IUnknown)) return CLASS_E_NOAGGREGATION;
    return m_create(outer, iid, out);
  }

  STDMETHODIMP LockServer(BOOL lock) override {
    com::g_moduleLocks += lock ? 1 : -1;
    return S_OK;
  }

 private:
  Creator m_create;
};

// A function of a loaded DLL, by name and type; null when the DLL or the function is missing.
template <class Function>
Function* FindExport(HMODULE module, const char* name) {
  return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

inline HRESULT CreateInstanceFromModule(HMODULE module, REFCLSID clsid, REFIID iid, void** out) {
  auto* getClassObject = FindExport<decltype(DllGetClassObject)>(module, "DllGetClassObject");
  if (!getClassObject) return CO_E_ERRORINDLL;
  CComPtr<IClassFactory> factory;
  const HRESULT result = getClassObject(clsid, IID_PPV_ARGS(&factory));
  return FAILED(result) ? result : factory->CreateInstance(nullptr, iid, out);
}
