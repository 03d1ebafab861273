// An element's life: opening, closing, and its place among the others.

#include <algorithm>

#include "core/element.h"
#include "core/unique_list.h"
#include "window/window.h"

namespace wk {

Element* Element::From(IUnknown* object) {
  void* element = nullptr;
  if (const CComQIPtr<IWkFrameAux> aux(object); aux) aux->GetInnerElement(&element);
  return static_cast<Element*>(element);
}

bool Element::Open(Element* parent) {
  const Ref<Element> keep(this);
  if (!Attach(parent)) return false;
  FinishOpening();
  return true;
}

bool Element::OpenPopup(Element& owner, WindowKind kind, const RECT& screenRect) {
  if (m_life != Life::Closed) return false;
  m_windowKind = kind;
  m_placement = {.position = CornerOf(screenRect), .size = SizeOf(screenRect)};
  return Open(&owner);
}

bool Element::Attach(Element* parent) {
  if (m_life != Life::Closed || (parent && !parent->IsOpen())) return false;
  if (!parent && !IsTopLevel()) m_windowKind = WindowKind::Main;

  if (IsTopLevel()) {
    const auto window = std::make_shared<Window>(*this);
    if (!window->Create(parent && m_windowKind != WindowKind::Main ? parent->WindowHandle() : nullptr)) return false;
    m_window = window;
  } else {
    m_window = parent->m_window;
  }
  m_life = Life::Opening;
  m_whileOpen = Outer();
  m_parent = parent;
  if (parent) parent->m_children.push_back(this);
  return true;
}

void Element::FinishOpening() {
  const Ref<Element> keep(this);
  if (m_life == Life::Opening) OnOpened();
  if (!IsOpen()) return;
  const bool first = std::exchange(m_life, Life::Open) == Life::Opening;
  Refresh();
  if (first && IsOpen() && IsTopLevel() && !m_hidden) m_window->Show(SW_SHOW);
}

bool Element::Shut(bool tellOuter) {
  if (!IsOpen()) return false;
  const Ref<Element> keep(this);
  m_life = Life::Closing;

  OnClosing();
  CallEach(m_animations, [](IWkAnimation* animation) { animation->Stop(); });
  ShutChildren();
  if (tellOuter && m_outer) m_outer->OnDestroy();
  Raise(WkEvent::kClosed);
  CallEach(m_elementSinks, [this](IWkElementSink* sink) { sink->OnElementClosed(Outer()); });

  const auto released = std::tuple(std::move(m_listeners), std::move(m_sinks), std::move(m_elementSinks));
  Detach();
  return true;
}

void Element::ShutChildren() {
  for (const Ref<Element>& child : std::vector<Ref<Element>>(m_children.rbegin(), m_children.rend())) child->Shut();
}

void Element::Detach() {
  Invalidate();
  // A child that is still here is in the middle of its own closing, further up the stack.
  for (Element* child : std::exchange(m_children, {})) child->m_parent = nullptr;
  if (m_parent) std::erase(std::exchange(m_parent, nullptr)->m_children, this);
  m_life = Life::Closed;
  m_whileOpen.Reset();

  const std::shared_ptr<Window> window = std::move(m_window);
  window->Forget(*this);
  if (IsTopLevel()) {
    window->Destroy();
  } else {
    window->Arrange();
    window->PresenceChanged();
  }
}

std::vector<Element*> Element::ChildrenInPaintOrder() const {
  std::vector<Element*> ordered;
  for (Element* child : m_children) {
    if (!child->IsTopLevel()) ordered.insert(std::ranges::upper_bound(ordered, child->m_z, {}, &Element::m_z), child);
  }
  return ordered;
}

std::vector<Element*> Element::Subtree() {
  std::vector<Element*> elements;
  std::vector<Element*> pending{this};
  while (!pending.empty()) {
    elements.push_back(pending.back());
    pending.pop_back();
    const std::vector<Element*> children = elements.back()->ChildrenInPaintOrder();
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return elements;
}

Element* Element::Find(std::wstring_view name) const {
  if (name.empty()) return nullptr;
  for (Element* child : m_children) {
    if (child->m_name == name) return child;
    if (Element* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Element::IsInside(const Element& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

Element* Element::HostFrame() { return m_outer || !Container() ? this : m_parent->HostFrame(); }

HWND Element::WindowHandle() const { return m_window ? m_window->Handle() : nullptr; }

}  // namespace wk
