// Lets an object receive the platform's callbacks without implementing their interfaces. It holds a DelegateHolder,
// whose small COM adapter is what the platform keeps:
//
//   DelegateHolder<ISigndeckEventSink> m_sink{{.onSigndeckEvent = {this, &CFrame::OnSigndeckEvents}}};
//
// The adapter may outlive its owner. It is disarmed with the holder, and then answers every call with S_OK, as it does
// a method that was never given a handler.
#pragma once

#include <com/dispatch.h>
#include <com/object.h>

#include <functional>

// What one method of a sink calls: a member function or any callable. It may return an HRESULT or nothing.
template <class... Args>
class Handler {
 public:
  Handler() = default;

  template <std::invocable<Args...> Function>
  Handler(Function function)
      : m_function([function](Args... args) -> HRESULT {
          if constexpr (std::is_void_v<std::invoke_result_t<Function, Args...>>) {
            function(args...);
            return S_OK;
          } else {
            return function(args...);
          }
        }) {}

  template <class Owner, class Method>
  Handler(Owner* owner, Method method) : Handler([=](Args... args) { return std::invoke(method, owner, args...); }) {}

  HRESULT operator()(Args... args) const {
    const auto function = m_function;  // The call may replace this handler or destroy its owner.
    return function ? function(args...) : S_OK;
  }

 private:
  std::function<HRESULT(Args...)> m_function;
};

// Specialised for each sink: derives from DelegateAdapterBase, has a struct Handlers and a member `handlers`, and
// passes each method on to its handler.
template <class Sink>
class DelegateAdapter;

template <class Sink, bool IsDual = std::is_base_of_v<IDispatch, Sink>>
class DelegateAdapterBase : public CComObjectRoot<ThreadingModel::Free>, public Sink {
 public:
  using Interfaces = InterfaceMap<Sink>;
};

template <class Sink>
class DelegateAdapterBase<Sink, true> : public CComObjectRoot<ThreadingModel::Free>, public IDispatchImpl<Sink> {
 public:
  using Interfaces = InterfaceMap<Sink, IDispatch>;
};

template <class Sink>
class DelegateHolder {
 public:
  using Handlers = typename DelegateAdapter<Sink>::Handlers;

  explicit DelegateHolder(Handlers handlers = {}) : m_adapter(new CComObject<DelegateAdapter<Sink>>) {
    Bind(std::move(handlers));
  }
  DelegateHolder(const DelegateHolder&) = delete;
  DelegateHolder& operator=(const DelegateHolder&) = delete;
  ~DelegateHolder() { Reset(); }

  void Bind(Handlers handlers) { m_adapter->handlers = std::move(handlers); }
  void Reset() { Bind({}); }

  Sink* Get() const { return m_adapter; }

 private:
  CComPtr<DelegateAdapter<Sink>> m_adapter;
};
