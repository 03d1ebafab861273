// Turns a plain class into a COM object. The class derives from CComObjectRoot and from its interfaces, and lists
// what QueryInterface answers:
//
//   class CPlayer : public CComObjectRoot<>, public IDispatchImpl<IPlayer>, public IProvideClassInfoImpl {
//    public:
//     using Interfaces = InterfaceMap<IPlayer, IDispatch, IProvideClassInfo>;
//   };
//
// CreateComObject<CPlayer>() then makes one. IUnknown does not work yet in the constructor and no longer works in the
// destructor; whatever needs it belongs in FinalConstruct and FinalRelease.
#pragma once

#include <com/ptr.h>

#include <atomic>
#include <new>
#include <type_traits>

namespace com {

// Live objects plus explicit locks. Every DLL has its own count, and may unload when it is zero.
inline std::atomic<long> g_moduleLocks = 0;

}  // namespace com

enum class ThreadingModel { Apartment, Free };

template <ThreadingModel Model = ThreadingModel::Apartment>
class CComObjectRoot {
 public:
  static constexpr ThreadingModel kThreadingModel = Model;
  using RefCount = std::conditional_t<Model == ThreadingModel::Free, std::atomic<ULONG>, ULONG>;

  CComObjectRoot(const CComObjectRoot&) = delete;
  CComObjectRoot& operator=(const CComObjectRoot&) = delete;

  HRESULT FinalConstruct() { return S_OK; }
  void FinalRelease() {}

 protected:
  CComObjectRoot() { ++com::g_moduleLocks; }
  ~CComObjectRoot() { --com::g_moduleLocks; }
};

// An entry of an interface map for an interface that the class inherits more than once: says which copy answers.
template <class Interface, class Path>
struct Via {};

// What QueryInterface answers. IUnknown resolves to the first entry.
template <class First, class... Rest>
class InterfaceMap {
 public:
  // Does not add a reference.
  template <class Object>
  static IUnknown* Find(Object* object, REFIID iid) {
    if (iid == __uuidof(IUnknown)) return Entry<First>::View(object);
    IUnknown* view = nullptr;
    (void)(Match<First>(object, iid, view) || ... || Match<Rest>(object, iid, view));
    return view;
  }

  template <class... More>
  using With = InterfaceMap<First, Rest..., More...>;

 private:
  template <class Interface, class Path = Interface>
  struct Entry {
    static const IID& Id() { return __uuidof(Interface); }
    static Interface* View(Path* object) { return object; }
  };
  template <class Interface, class Path>
  struct Entry<Via<Interface, Path>> : Entry<Interface, Path> {};

  template <class Listed, class Object>
  static bool Match(Object* object, REFIID iid, IUnknown*& view) {
    if (iid == Entry<Listed>::Id()) view = Entry<Listed>::View(object);
    return view != nullptr;
  }
};

namespace com::detail {

inline HRESULT AnswerQuery(IUnknown* view, void** out) {
  if (!out) return E_POINTER;
  *out = view;
  if (!view) return E_NOINTERFACE;
  view->AddRef();
  return S_OK;
}

template <class Object, class RefCount>
ULONG ReleaseObject(Object* object, RefCount& count) {
  const ULONG left = --count;
  if (left == 0) {
    count = 1;  // A reference taken and dropped inside FinalRelease must not destroy the object a second time.
    object->FinalRelease();
    delete object;
  }
  return left;
}

template <class Object, class... Args>
HRESULT Construct(CComPtr<Object>& out, Args&&... args) {
  try {
    const CComPtr<Object> object = new Object(std::forward<Args>(args)...);
    const HRESULT result = object->FinalConstruct();
    if (SUCCEEDED(result)) out = object;
    return result;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace com::detail

// The plain form of a class: it counts its own references.
template <class T>
class CComObject final : public T {
 public:
  template <class... Args>
  explicit CComObject(Args&&... args) : T(std::forward<Args>(args)...) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    return com::detail::AnswerQuery(T::Interfaces::Find(static_cast<T*>(this), iid), out);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
  // Kept out of line: the optimiser cannot see that another reference exists and reports a use after free.
  [[gnu::noinline]] STDMETHODIMP_(ULONG) Release() override { return com::detail::ReleaseObject(this, m_references); }

 private:
  typename T::RefCount m_references{0};
};

// The aggregated form: this is the inner, non-delegating IUnknown; every other interface defers to the outer object.
template <class T>
class CComAggObject final : public IUnknown {
 public:
  explicit CComAggObject(IUnknown* outer) : m_contained(outer) {}

  HRESULT FinalConstruct() { return m_contained.FinalConstruct(); }
  void FinalRelease() { m_contained.FinalRelease(); }

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    T* contained = &m_contained;
    return com::detail::AnswerQuery(iid == __uuidof(IUnknown) ? this : T::Interfaces::Find(contained, iid), out);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
  [[gnu::noinline]] STDMETHODIMP_(ULONG) Release() override { return com::detail::ReleaseObject(this, m_references); }

 private:
  class Contained final : public T {
   public:
    explicit Contained(IUnknown* outer) : m_controller(outer) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override { return m_controller->QueryInterface(iid, out); }
    STDMETHODIMP_(ULONG) AddRef() override { return m_controller->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_controller->Release(); }

   private:
    IUnknown* m_controller;  // Owns this object, so it is not counted.
  };

  Contained m_contained;
  typename T::RefCount m_references{0};
};

// Empty when memory runs out or FinalConstruct fails.
template <class T, class... Args>
CComPtr<CComObject<T>> CreateComObject(Args&&... args) {
  CComPtr<CComObject<T>> object;
  com::detail::Construct(object, std::forward<Args>(args)...);
  return object;
}

// What a class factory calls: the aggregated form when there is an outer object, else the plain one.
template <class T>
HRESULT CreateComInstance(IUnknown* outer, REFIID iid, void** out) {
  const auto create = [&]<class Object>(CComPtr<Object> object, auto... args) {
    const HRESULT result = com::detail::Construct(object, args...);
    return FAILED(result) ? result : object->QueryInterface(iid, out);
  };
  return outer ? create(CComPtr<CComAggObject<T>>(), outer) : create(CComPtr<CComObject<T>>());
}
