// Usage counters. The panel counts in memory and saves them to a file of the account when it ends; the process that
// signed in loads that file, which can be read only once, and reports them.
#pragma once

#include <sharekit/data_bag.h>

struct IIPCReporter : IUnknown {
  STDMETHOD(AddCount)(DWORD counter, DWORD amount) = 0;
  STDMETHOD(IncrementCount)(DWORD counter) = 0;
  STDMETHOD(SetStateBit)(DWORD index, BYTE value) = 0;
  STDMETHOD(SetStateByte)(int index, BYTE value) = 0;

  // Moves everything into the account's file. Fails when there is nothing to save; after any failure the values stay.
  STDMETHOD(SaveCounters)(LPCWSTR account) = 0;
  // Replaces what is in memory with the account's file, and deletes the file.
  STDMETHOD(BeginLoad)(LPCWSTR account) = 0;

  // Each moves its values out, one bag for each. The two state exports fail when they have nothing to give.
  STDMETHOD(ExportBigTArray)(IZvArray** counters) = 0;
  STDMETHOD(ExportStateBits)(IZvArray** bits) = 0;
  STDMETHOD(ExportStateBytes)(IZvArray** bytes) = 0;

  // Moves the counters out through IReportExtension::OnReportCount.
  STDMETHOD(DoRealReport)() = 0;
};
COM_UUID(IIPCReporter, "a34f6d18-9c05-4e72-b1d9-7e28c6f04202");

namespace CounterItem {
inline constexpr Key<DWORD> kId{L"uBigT"};
inline constexpr Key<DWORD> kCount{L"uCount"};
inline constexpr Key<DWORD> kReserve{L"uReserve"};
}  // namespace CounterItem

namespace StateBitItem {
inline constexpr Key<DWORD> kIndex{L"nIndex"};
inline constexpr Key<BYTE> kValue{L"bBitValue"};
}  // namespace StateBitItem

namespace StateByteItem {
inline constexpr Key<int> kIndex{L"nIndex"};
inline constexpr Key<BYTE> kValue{L"cByteValue"};
}  // namespace StateByteItem
