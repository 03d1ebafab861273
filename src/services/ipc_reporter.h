// Keeps the usage counters, and hands them from one process to another through a file for each account.
#pragma once

#include <signdeck/ipc_reporter.h>

#include <sharekit/named_mutex.h>

#include <map>

#include "services/component.h"

// Guards every counter file, in every process.
inline constexpr wchar_t CounterFileMutexName[] = L"{3F9B62D4-81A7-4C5E-B0D3-6E14A7C92F58}";

// Empty for an empty account.
CZvStringW GetCounterFilePath(std::wstring_view account);

class CIPCReporter : public Component<IIPCReporter, ThreadingModel::Free> {
 public:
  STDMETHODIMP Initialize() override;
  STDMETHODIMP Uninitialize() override;

  STDMETHODIMP AddCount(DWORD counter, DWORD amount) override;
  STDMETHODIMP IncrementCount(DWORD counter) override;
  STDMETHODIMP SetStateBit(DWORD index, BYTE value) override;
  STDMETHODIMP SetStateByte(int index, BYTE value) override;
  STDMETHODIMP SaveCounters(LPCWSTR account) override;
  STDMETHODIMP BeginLoad(LPCWSTR account) override;
  STDMETHODIMP ExportBigTArray(IZvArray** counters) override;
  STDMETHODIMP ExportStateBits(IZvArray** bits) override;
  STDMETHODIMP ExportStateBytes(IZvArray** bytes) override;
  STDMETHODIMP DoRealReport() override;

 private:
  HRESULT SaveAndCryptBuf(const CZvStringW& path, const CZvBuffer& content);
  DataBag LoadCryptBuf(const CZvStringW& path);

  DataArray CounterItems() const;
  DataArray StateBitItems() const;
  DataArray StateByteItems() const;
  void Clear();

  NamedMutex m_fileMutex;
  std::map<DWORD, BYTE> m_stateBits;
  std::map<int, BYTE> m_stateBytes;
  std::map<DWORD, DWORD> m_counters;
};
