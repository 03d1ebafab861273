#include "module/object_map.h"

#include <signdeck/class_ids.h>

#include <algorithm>

#include "services/ipc_reporter.h"

namespace {

template <class T>
ObjectMapEntry Entry(const CLSID& clsid, LPCWSTR className) {
  return {clsid, className, T::kThreadingModel, ClassFactory(CreateComInstance<T>)};
}

// The order matters where two classes share an id.
ObjectMapEntry g_objectMap[] = {
    Entry<CIPCReporter>(CLSID_IPCReporter, L"CIPCReporter"),
};

}  // namespace

std::span<ObjectMapEntry> GetObjectMap() { return g_objectMap; }

ObjectMapEntry* FindObjectMapEntry(REFCLSID clsid) {
  const auto entry = std::ranges::find_if(g_objectMap, [&](const ObjectMapEntry& each) { return each.clsid == clsid; });
  return entry == std::end(g_objectMap) ? nullptr : entry;
}
