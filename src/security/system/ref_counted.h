// The small objects behind the facade count references as COM objects do, but have no QueryInterface.
#pragma once

#include <com/ptr.h>

#include <atomic>
#include <new>

struct OvsCOMIUnknown {
  STDMETHOD_(ULONG, AddRef)() = 0;
  STDMETHOD_(ULONG, Release)() = 0;
};

template <class T>
class RefCounted final : public T {
 public:
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
  [[gnu::noinline]] STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --m_references;
    if (left == 0) delete this;
    return left;
  }

 private:
  std::atomic<ULONG> m_references = 0;
};

// Empty when memory runs out.
template <class T>
CComPtr<T> CreateRefCounted() {
  return new (std::nothrow) RefCounted<T>();
}
