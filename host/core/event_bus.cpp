/*
 * Holds one flat list of pairs, a kind and a sink, and hands out snapshots of it. A fixed table of
 * kinds and their method names decides what can be subscribed or asked for. A caller takes the
 * extension point of a kind, asks it for the entries of a method, and gets the sink's own
 * interface from each entry. The snapshot has its own references, so the list may change while a
 * caller walks it.
 */
#include "host/core/event_bus.h"

#include <com/object.h>
#include <signdeck/dialog_services.h>
#include <signdeck/events.h>

#include <algorithm>

namespace host {
namespace {

struct SinkKind {
  IID id;
  std::vector<std::wstring_view> methods;
};

// Points into the static table, so the result stays valid for as long as the program runs; null
// for an unknown kind.
const SinkKind* FindKind(REFIID id) {
  static const SinkKind kKinds[] = {
      {__uuidof(ISigndeckEventSink), {L"OnLoginProcessEvent", L"OnSigndeckEvent"}},
      {__uuidof(IFaceLoginEventSink), {L"OnFaceLoginEventEvent"}},
      {__uuidof(ILoginStateSink),
       {L"OnLoginStart", L"OnLoginEnd", L"OnLoginStateNotify", L"OnLoginStateReport", L"OnLoginStateExtra"}},
      {__uuidof(IReportExtension), {L"OnReport", L"OnReportCount"}},
      {__uuidof(IReportFieldSink), {L"OnCollectBitItems", L"OnCollectByteItems"}},
      {__uuidof(IHostCommandSink), {L"OnHostCommand"}},
      {__uuidof(IUpdatePromptHandler), {L"ShowUpdatePrompt"}},
      {__uuidof(IExceptionExtraButton), {L"GetButton", L"OnClick"}},
  };
  const auto kind = std::ranges::find(kKinds, id, &SinkKind::id);
  return kind == std::end(kKinds) ? nullptr : kind;
}

class ExtensionEntry : public CComObjectRoot<>, public IExtensionEntry {
 public:
  using Interfaces = InterfaceMap<IExtensionEntry>;

  explicit ExtensionEntry(IUnknown* sink) : m_sink(sink) {}

  // The handler is the sink's own interface, with a reference of its own, so the caller may let go
  // of the entry.
  STDMETHODIMP GetHandler(REFIID iid, void** handler) override { return m_sink->QueryInterface(iid, handler); }

 private:
  CComPtr<IUnknown> m_sink;
};

class ExtensionPoint : public CComObjectRoot<>, public IExtensionPoint {
 public:
  using Interfaces = InterfaceMap<IExtensionPoint>;

  ExtensionPoint(const SinkKind& kind, std::vector<CComPtr<IUnknown>> sinks)
      : m_kind(kind), m_sinks(std::move(sinks)) {}

  // A null method matches every sink. A name is looked up in the kind's table and not in the
  // sinks: for IReportExtension, "OnReport" gives an entry for each sink, while "OnClick" gives an
  // empty array and no error.
  STDMETHODIMP FindExtensions(DWORD, LPCWSTR method, IZvArray** entries) override {
    const DataArray found = DataArray::Create();
    if (!method || std::ranges::count(m_kind.methods, AsView(method)) != 0) {
      for (const auto& sink : m_sinks) found.Append(CreateComObject<ExtensionEntry>(sink));
    }
    return found.CopyTo(entries);
  }

 private:
  const SinkKind& m_kind;
  std::vector<CComPtr<IUnknown>> m_sinks;
};

}  // namespace

HRESULT EventBus::Subscribe(REFIID kind, IUnknown* sink) {
  if (!sink || !FindKind(kind)) return E_INVALIDARG;
  // Subscriptions are not counted, so one Unsubscribe undoes any number of Subscribes of the same
  // pair.
  if (Find(kind, sink) == m_subscribers.end()) m_subscribers.push_back({kind, sink});
  return S_OK;
}

HRESULT EventBus::Unsubscribe(REFIID kind, IUnknown* sink) {
  const auto subscriber = Find(kind, sink);
  if (subscriber == m_subscribers.end()) return E_INVALIDARG;
  const CComPtr<IUnknown> leaving = subscriber->sink;  // Its destructor may unsubscribe others; not in mid-erase.
  m_subscribers.erase(subscriber);
  return S_OK;
}

// The list is emptied before the sinks are released. A sink that unsubscribes from its destructor
// then finds no entry, and does not touch a vector that is being destroyed.
void EventBus::Clear() { std::exchange(m_subscribers, {}); }

HRESULT EventBus::GetExtensionPoint(REFIID kind, IExtensionPoint** point) const {
  const SinkKind* known = FindKind(kind);
  if (!known) return E_INVALIDARG;
  std::vector<CComPtr<IUnknown>> sinks;
  for (const Subscriber& subscriber : m_subscribers) {
    if (subscriber.kind == kind) sinks.push_back(subscriber.sink);
  }
  return CreateComObject<ExtensionPoint>(*known, std::move(sinks)).CopyTo(point);
}

std::vector<EventBus::Subscriber>::iterator EventBus::Find(REFIID kind, IUnknown* sink) {
  // One COM object can have a different pointer for each of its interfaces, so the pointers are
  // not compared directly.
  return std::ranges::find_if(
      m_subscribers, [&](const Subscriber& each) { return each.kind == kind && IsSameObject(each.sink, sink); });
}

}  // namespace host
