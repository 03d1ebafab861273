#include "host/core/signdeck_library.h"

#include <com/class_factory.h>
#include <sharekit/system.h>

namespace host {

SigndeckLibrary::SigndeckLibrary(Core& core)
    : m_core(core), m_module(LoadLibraryW((Util::Sys::GetExeDir() + L"\\Signdeck.dll").c_str())) {}

SigndeckLibrary::~SigndeckLibrary() {
  for (; !m_stopActions.empty(); m_stopActions.pop_back()) m_stopActions.back()();

  auto* canUnloadNow = FindExport<decltype(DllCanUnloadNow)>(m_module.Get(), "DllCanUnloadNow");
  if (canUnloadNow && canUnloadNow() != S_OK) (void)m_module.Detach();
}

HRESULT SigndeckLibrary::CreateInstance(REFCLSID clsid, REFIID iid, void** object) const {
  return CreateInstanceFromModule(m_module.Get(), clsid, iid, object);
}

}  // namespace host
