// An object's timers and asynchronous callbacks. Each has an id from the object's own enumeration, reaches the object's
// one handler, and is erased when the member that set it is destroyed.
#pragma once

#include <sharekit/timer.h>

#include "services/delegate.h"

template <>
class DelegateAdapter<IZvTimerCallback> : public DelegateAdapterBase<IZvTimerCallback> {
 public:
  struct Handlers {
    Handler<UINT> onTimer;
  } handlers;

  STDMETHODIMP OnTimer(UINT id) override { return handlers.onTimer(id); }
};

template <>
class DelegateAdapter<IZvAsyncCallback> : public DelegateAdapterBase<IZvAsyncCallback> {
 public:
  struct Handlers {
    Handler<UINT> onAsyncCallback;
  } handlers;

  STDMETHODIMP OnAsyncCallback(UINT id) override { return handlers.onAsyncCallback(id); }
};

template <class Id>
class Timers {
 public:
  template <class Owner>
  Timers(Owner* owner, void (Owner::*handler)(Id))
      : m_holder({[=](UINT id) { (owner->*handler)(static_cast<Id>(id)); }}) {}
  ~Timers() { EraseAll(); }

  void SetInterval(Id id, ZvClock::duration period) {
    ZvTimer::SetInterval(period, m_holder.Get(), static_cast<UINT>(id));
  }
  void SetTimeout(Id id, ZvClock::duration delay) { ZvTimer::SetTimeout(delay, m_holder.Get(), static_cast<UINT>(id)); }
  void Erase(Id id) { ZvTimer::EraseTimerCallback(m_holder.Get(), static_cast<UINT>(id)); }
  void EraseAll() { ZvTimer::EraseTimerCallback(m_holder.Get(), ZvTimer::kAllIds); }

 private:
  DelegateHolder<IZvTimerCallback> m_holder;
};

template <class Id>
class AsyncCallbacks {
 public:
  template <class Owner>
  AsyncCallbacks(Owner* owner, void (Owner::*handler)(Id))
      : m_holder({[=](UINT id) { (owner->*handler)(static_cast<Id>(id)); }}) {}
  ~AsyncCallbacks() { EraseAll(); }

  void Post(Id id) { ZvTimer::SetAsyncCallback(m_holder.Get(), static_cast<UINT>(id)); }
  void EraseAll() { ZvTimer::EraseAsyncCallback(m_holder.Get(), ZvTimer::kAllIds); }

 private:
  DelegateHolder<IZvAsyncCallback> m_holder;
};
