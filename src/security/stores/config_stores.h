// The two faces of a store: the one of the real-time protection's settings, and a general one for any file and path.
#pragma once

#include "security/stores/store_file.h"
#include "security/system/ref_counted.h"

struct IConfigFile : OvsCOMIUnknown {
  STDMETHOD(Init)(DWORD reserved) = 0;
  STDMETHOD(Reserved)() = 0;
  // A value of more than `capacity` bytes gives TYPE_E_BUFFERTOOSMALL and its size.
  STDMETHOD(Read)(const char* name, void* buffer, DWORD capacity, DWORD* size) = 0;
  STDMETHOD(Write)(const char* name, const void* data, DWORD size, DWORD* written) = 0;
};

struct IConfigMgr : OvsCOMIUnknown {
  // Without an earlier SetFile, opens the product's main store.
  STDMETHOD(Init)(DWORD reserved) = 0;
  STDMETHOD(Reserved)() = 0;
  // Also initialises. S_FALSE when the file exists and is no compound file.
  STDMETHOD(SetFile)(const char* file, const char* mutexName) = 0;
  STDMETHOD(DeleteFile)() = 0;
  STDMETHOD(Read)(const char* name, const char* storagePath, void* buffer, DWORD capacity, DWORD* size) = 0;
  STDMETHOD(Write)(const char* name, const char* storagePath, const void* data, DWORD size, DWORD* written) = 0;
};

class CConfigFile : public IConfigFile {
 public:
  STDMETHODIMP Init(DWORD reserved) override;
  STDMETHODIMP Reserved() override { return S_OK; }
  STDMETHODIMP Read(const char* name, void* buffer, DWORD capacity, DWORD* size) override;
  STDMETHODIMP Write(const char* name, const void* data, DWORD size, DWORD* written) override;

 private:
  StoreFile m_store;
};

class CConfigMgrImp : public IConfigMgr {
 public:
  STDMETHODIMP Init(DWORD reserved) override;
  STDMETHODIMP Reserved() override { return S_OK; }
  STDMETHODIMP SetFile(const char* file, const char* mutexName) override;
  STDMETHODIMP DeleteFile() override { return m_store.Delete(); }
  STDMETHODIMP Read(const char* name, const char* storagePath, void* buffer, DWORD capacity, DWORD* size) override {
    return m_store.Read(name, storagePath, buffer, capacity, size);
  }
  STDMETHODIMP Write(const char* name, const char* storagePath, const void* data, DWORD size, DWORD* written) override {
    return m_store.Write(name, storagePath, data, size, written);
  }

 private:
  CZvStringA m_file;
  CZvStringA m_mutexName;
  StoreFile m_store;
};
