// The shape of the module's classes that have no window: an interface of their own, a lifetime and class information.
#pragma once

#include <com/dispatch.h>
#include <com/object.h>
#include <signdeck/component.h>

// IDispatch is answered by the class's own interface where that is dual, else by its lifetime interface.
template <class Own, ThreadingModel Model, class Lifetime = IComponentLifetime>
class Component : public CComObjectRoot<Model>,
                  public std::conditional_t<std::is_base_of_v<IDispatch, Own>, IDispatchImpl<Own>, Own>,
                  public IDispatchImpl<Lifetime>,
                  public IProvideClassInfoImpl {
  using Dual = std::conditional_t<std::is_base_of_v<IDispatch, Own>, Own, IComponentLifetime>;

 public:
  using Interfaces = InterfaceMap<Own, IComponentLifetime, Via<IDispatch, Dual>, IProvideClassInfo>;

  STDMETHODIMP Initialize() override { return S_OK; }
  STDMETHODIMP Uninitialize() override { return S_OK; }
};
