// Smart pointers that own one reference to a COM object, and the helpers that move references across a COM call.
#pragma once

#include <com/guid.h>

#include <concepts>
#include <cstddef>
#include <utility>

template <class T>
class CComPtr {
 public:
  CComPtr() = default;
  CComPtr(T* object) : m_object(object) {
    if (m_object) m_object->AddRef();
  }
  CComPtr(const CComPtr& other) : CComPtr(other.m_object) {}
  CComPtr(CComPtr&& other) noexcept : m_object(other.Detach()) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> CComPtr(const CComPtr<Derived>& other) : CComPtr(other.Get()) {}
  ~CComPtr() { Reset(); }

  CComPtr& operator=(CComPtr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }

  T* Get() const { return m_object; }
  T* operator->() const { return m_object; }
  operator T*() const { return m_object; }

  // For an out parameter: lets go of the current object first.
  T** operator&() {
    Reset();
    return &m_object;
  }

  // The pointer is null before the object is released, so a destructor that calls back finds it empty.
  void Reset() {
    if (T* object = Detach()) object->Release();
  }

  [[nodiscard]] T* Detach() { return std::exchange(m_object, nullptr); }

  // Hands a reference of its own (or null) to the caller of a COM method.
  template <class Base>
  HRESULT CopyTo(Base** out) const {
    if (!out) return E_POINTER;
    *out = CComPtr(*this).Detach();
    return S_OK;
  }

 private:
  T* m_object = nullptr;
};

// Asks an object for another of its interfaces; empty when the object is null or does not have it.
template <class Interface>
class CComQIPtr : public CComPtr<Interface> {
 public:
  CComQIPtr() = default;
  template <class Source>
  CComQIPtr(Source* source) {
    if (source) source->QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(this->operator&()));
  }
  template <class Source>
  CComQIPtr(const CComPtr<Source>& source) : CComQIPtr(source.Get()) {}
};

// COM identity: two interface pointers belong to one object when they give the same IUnknown.
inline bool IsSameObject(IUnknown* first, IUnknown* second) {
  return CComQIPtr<IUnknown>(first).Get() == CComQIPtr<IUnknown>(second).Get();
}

// Answers a getter: stores the value through an out parameter that the caller may have left null.
template <class T, class Value>
HRESULT ReturnValue(T* out, Value&& value, HRESULT whenNull = E_POINTER) {
  if (!out) return whenNull;
  *out = std::forward<Value>(value);
  return S_OK;
}

inline HRESULT LastErrorResult() {
  const DWORD error = GetLastError();
  return error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error);
}
