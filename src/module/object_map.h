// The module's COM classes, each with its class object and what the registry would say of it.
#pragma once

#include <com/class_factory.h>

#include <span>

struct ObjectMapEntry {
  const CLSID& clsid;
  LPCWSTR className;
  ThreadingModel threadingModel;
  ClassFactory factory;
};

std::span<ObjectMapEntry> GetObjectMap();

// The first entry with that id, or null.
ObjectMapEntry* FindObjectMapEntry(REFCLSID clsid);
