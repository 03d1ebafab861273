// The entry points of Signdeck.dll.

#include "module/object_map.h"
#include "module/registration.h"

// Nothing in the module's set-up can fail, so there is no reason to refuse a process.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*) { return TRUE; }

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  ObjectMapEntry* entry = FindObjectMapEntry(clsid);
  return entry ? entry->factory.QueryInterface(iid, object) : CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() { return com::g_moduleLocks == 0 ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() { return RegisterServer(); }

STDAPI DllUnregisterServer() { return UnregisterServer(); }
