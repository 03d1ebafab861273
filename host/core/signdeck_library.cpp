/*
 * Loads the DLL from the program's own folder, creates objects straight from its module, and
 * undoes what was started by running the recorded stop actions backwards.
 */
#include "host/core/signdeck_library.h"

#include <basekit/data_report.h>
#include <com/class_factory.h>
#include <sharekit/system.h>
#include <signdeck/events.h>

namespace host {

SigndeckLibrary::SigndeckLibrary(Core& core)
    : m_core(core), m_module(LoadLibraryW((Util::Sys::GetExeDir() + L"\\Signdeck.dll").c_str())) {}

SigndeckLibrary::~SigndeckLibrary() {
  // A service's sinks are recorded after the service, so they leave the bus before it is
  // uninitialised.
  for (; !m_stopActions.empty(); m_stopActions.pop_back()) m_stopActions.back()();
  Util::DataReport::ReleaseCodecs();

  auto* canUnloadNow = FindExport<decltype(DllCanUnloadNow)>(m_module.Get(), "DllCanUnloadNow");
  // Detach gives up the handle without freeing it, which keeps the code loaded for objects that
  // still live.
  if (canUnloadNow && canUnloadNow() != S_OK) (void)m_module.Detach();
}

HRESULT SigndeckLibrary::CreateInstance(REFCLSID clsid, REFIID iid, void** object) const {
  return CreateInstanceFromModule(m_module.Get(), clsid, iid, object);
}

void SigndeckLibrary::SubscribeSinks(IComponentSinks* component) {
  for (const IID& kind : {__uuidof(ILoginStateSink), __uuidof(IHostCommandSink)}) {
    CComPtr<IUnknown> sink;
    if (!component || FAILED(component->GetEventSink(kind, 0, 0, &sink))) continue;
    m_core.Subscribe(kind, GUID_NULL, 0, sink);
    m_stopActions.emplace_back([this, kind, sink] { m_core.Unsubscribe(kind, sink); });
  }
}

}  // namespace host
