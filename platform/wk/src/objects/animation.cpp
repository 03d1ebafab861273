#include "objects/animation.h"

#include <cmath>

#include "core/unique_list.h"

namespace wk {
namespace {

constexpr auto kFrameTime = 16ms;

long Between(long from, long to, float progress) { return from + std::lround((to - from) * progress); }

}  // namespace

HRESULT Element::Animate(IWkAnimation* animation) {
  auto* ours = dynamic_cast<Animation*>(animation);
  if (!ours) return E_INVALIDARG;
  const Ref<Element> keep(this);
  animation->Stop();
  if (!IsOpen()) return E_FAIL;
  ours->Start(*this, animation);
  return S_OK;
}

HRESULT Element::EndAnimation(IWkAnimation* animation) {
  return Has(m_animations, animation) ? animation->Stop() : S_FALSE;
}

void Animation::Start(Element& target, IWkAnimation* self) {
  m_target = &target;
  m_self = self;
  AddOnce(target.m_animations, self);
  m_started = ZvClock::now();
  m_timer.SetInterval(kFrameTime, [this] { Step(); });
  OnStep(target, 0);
  OnStart(target);
}

void Animation::Step() {
  const CComPtr<IWkAnimation> keep = m_self;
  const ZvClock::duration elapsed = ZvClock::now() - m_started;
  if (elapsed >= m_duration) return End(/*completed=*/true);
  OnStep(*Ref<Element>(m_target), static_cast<float>(elapsed.count()) / m_duration.count());
}

void Animation::End(bool completed) {
  const Ref<Element> target = std::exchange(m_target, nullptr);
  if (!target) return;
  const CComPtr<IWkAnimation> keep = m_self;
  m_timer.Stop();
  Remove(target->m_animations, m_self);
  OnEnd(*target, completed);
}

void AlphaAnimation::OnStart(Element& target) {
  if (m_to > m_from) target.Hide(false);
}

void AlphaAnimation::OnStep(Element& target, float progress) { target.Fade(Between(m_from, m_to, progress)); }

void AlphaAnimation::OnEnd(Element& target, bool completed) {
  const bool vanished = completed && m_to == 0;
  if (vanished) target.Hide(true);
  target.Fade(completed && !vanished ? m_to : 255);
}

void MoveAnimation::OnStep(Element& target, float progress) {
  const float eased = progress * (2 - progress);
  target.PlaceAt({Between(m_from.left, m_to.left, eased), Between(m_from.top, m_to.top, eased),
                  Between(m_from.right, m_to.right, eased), Between(m_from.bottom, m_to.bottom, eased)});
}

}  // namespace wk
