// The data bag, typed values under text keys, and the array of objects, as they cross COM interfaces. Code that reads
// or fills one uses DataBag and DataArray (data_bag.h).
#pragma once

#include <sharekit/buffer.h>

enum class ZvType : BYTE { None, Bool, Byte, Word, DWord, Int, Guid, Interface, String, Buffer, Data, Array };

struct IZvArray;
struct IZvData;

// A getter fails, and leaves its out value alone, when the key is missing or holds another type.
struct IZvDataRead : IUnknown {
  STDMETHOD(GetBool)(LPCWSTR key, BOOL* value) = 0;
  STDMETHOD(GetByte)(LPCWSTR key, BYTE* value) = 0;
  STDMETHOD(GetWord)(LPCWSTR key, WORD* value) = 0;
  STDMETHOD(GetDWord)(LPCWSTR key, DWORD* value) = 0;
  STDMETHOD(GetInt)(LPCWSTR key, int* value) = 0;
  STDMETHOD(GetGuid)(LPCWSTR key, GUID* value) = 0;
  STDMETHOD(GetInterface)(LPCWSTR key, REFIID iid, void** value) = 0;
  STDMETHOD(GetString)(LPCWSTR key, BSTR* value) = 0;
  STDMETHOD(GetBuffer)(LPCWSTR key, IZvBuffer** value) = 0;
  STDMETHOD(GetSubData)(LPCWSTR key, IZvData** value) = 0;
  STDMETHOD(GetArray)(LPCWSTR key, IZvArray** value) = 0;

  STDMETHOD_(ZvType, GetFieldType)(LPCWSTR key) = 0;
  // Keys stay in the order in which they were first set.
  STDMETHOD_(UINT, GetKeyCount)() = 0;
  STDMETHOD(GetKeyAt)(UINT index, BSTR* key) = 0;

  // Deep copies: the target shares no buffer, bag or array with this bag afterwards.
  STDMETHOD(CopyFieldTo)(LPCWSTR key, IZvData* target) = 0;
  STDMETHOD(CopyTo)(IZvData* target) = 0;

  // Interface values mean nothing in another process and are left out.
  STDMETHOD(SaveToBuffer)(IZvBuffer** buffer) = 0;
};
COM_UUID(IZvDataRead, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab302");

// Buffers, bags and arrays are held by reference, not copied.
struct IZvData : IZvDataRead {
  STDMETHOD(SetBool)(LPCWSTR key, BOOL value) = 0;
  STDMETHOD(SetByte)(LPCWSTR key, BYTE value) = 0;
  STDMETHOD(SetWord)(LPCWSTR key, WORD value) = 0;
  STDMETHOD(SetDWord)(LPCWSTR key, DWORD value) = 0;
  STDMETHOD(SetInt)(LPCWSTR key, int value) = 0;
  STDMETHOD(SetGuid)(LPCWSTR key, REFGUID value) = 0;
  STDMETHOD(SetInterface)(LPCWSTR key, IUnknown* value) = 0;
  STDMETHOD(SetString)(LPCWSTR key, LPCWSTR value) = 0;
  STDMETHOD(SetBuffer)(LPCWSTR key, IZvBuffer* value) = 0;
  STDMETHOD(SetSubData)(LPCWSTR key, IZvData* value) = 0;
  STDMETHOD(SetArray)(LPCWSTR key, IZvArray* value) = 0;

  STDMETHOD(RemoveField)(LPCWSTR key, ZvType type) = 0;

  // Replaces the content. Bytes that are cut short or malformed fail and change nothing.
  STDMETHOD(LoadFromBuffer)(IZvBuffer* buffer) = 0;
};
COM_UUID(IZvData, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab303");

struct IZvArray : IUnknown {
  STDMETHOD_(UINT, GetCount)() = 0;
  STDMETHOD(GetAt)(UINT index, IZvData** bag) = 0;
  STDMETHOD(GetInterfaceAt)(UINT index, REFIID iid, void** element) = 0;
  // An index equal to the count appends.
  STDMETHOD(InsertAt)(UINT index, IUnknown* element) = 0;
  STDMETHOD(RemoveAt)(UINT index) = 0;
};
COM_UUID(IZvArray, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab304");

namespace Util::Data {

SHAREKIT_API CComPtr<IZvData> CreateZvData();
SHAREKIT_API CComPtr<IZvArray> CreateZvArray();

// For an address that came in a window message: the bag of this process that lives there, or null.
SHAREKIT_API CComPtr<IZvData> FindLiveZvData(UINT_PTR address);

}  // namespace Util::Data
