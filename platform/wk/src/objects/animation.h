// Fades and moves that run on a timer.
#pragma once

#include <sharekit/timer.h>

#include "core/element.h"

namespace wk {

// Runs on one element at a time, which holds it meanwhile.
class Animation : public CComObjectRoot<> {
 public:
  virtual ~Animation() = default;

  void Start(Element& target, IWkAnimation* self);

 protected:
  void End(bool completed);

  virtual void OnStart(Element&) {}
  // The progress goes from 0 to 1.
  virtual void OnStep(Element& target, float progress) = 0;
  virtual void OnEnd(Element& target, bool completed) = 0;

  ZvClock::duration m_duration{};

 private:
  void Step();

  Element* m_target = nullptr;
  IWkAnimation* m_self = nullptr;
  ZvClock::time_point m_started;
  ScopedTimer m_timer;
};

template <class Interface, class Value>
class AnimationBetween : public Animation, public Interface {
 public:
  using Interfaces = InterfaceMap<Interface, IWkAnimation>;

  STDMETHODIMP SetFrom(Value value) override { return ReturnValue(&m_from, value); }
  STDMETHODIMP SetTo(Value value) override { return ReturnValue(&m_to, value); }
  STDMETHODIMP SetDuration(UINT steps) override { return ReturnValue(&m_duration, steps * kWkAnimationStep); }
  STDMETHODIMP Stop() override {
    End(/*completed=*/false);
    return S_OK;
  }

 protected:
  Value m_from{};
  Value m_to{};
};

class AlphaAnimation : public AnimationBetween<IWkAlphaAnimation, BYTE> {
 protected:
  void OnStart(Element& target) override;
  void OnStep(Element& target, float progress) override;
  void OnEnd(Element& target, bool completed) override;
};

class MoveAnimation : public AnimationBetween<IWkMoveAnimation, RECT> {
 protected:
  void OnStep(Element& target, float progress) override;
  void OnEnd(Element& target, bool) override { target.PlaceAt(m_to); }
};

}  // namespace wk
