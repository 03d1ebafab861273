// Typed access to data bags. A key is declared once, with the type of its value:
//
//   inline constexpr Key<DWORD> kUin{L"dwUin"};
//   const DataBag bag = DataBag::Create().Set(kUin, 10001);
//   const DWORD uin = bag.Get(kUin);
//
// A value is a bool, BYTE, WORD, DWORD, int, an enumeration over one of these, GUID, CZvStringW, CZvBuffer, DataBag,
// DataArray or CComPtr of an interface. An empty DataBag reads as a bag without keys and ignores writes.
#pragma once

#include <sharekit/data.h>
#include <sharekit/string.h>

#include <optional>
#include <vector>

template <class T>
struct Key {
  LPCWSTR name;
};

class DataBag : public CComPtr<IZvData> {
 public:
  DataBag() = default;
  DataBag(IZvData* data) : CComPtr(data) {}
  DataBag(CComPtr<IZvData> data) : CComPtr(std::move(data)) {}

  static DataBag Create() { return Util::Data::CreateZvData(); }

  // Empty when the bytes are not a whole, well-formed bag, or when it would not fit in memory.
  static DataBag FromBuffer(const CZvBuffer& bytes) { return Load(bytes).value_or(DataBag()); }

  // Tells the two apart, for a file that must not be given up as damaged for want of memory: that bag is nothing at
  // all, with ERROR_NOT_ENOUGH_MEMORY as the last error.
  static std::optional<DataBag> Load(const CZvBuffer& bytes) {
    const DataBag bag = Create();
    const HRESULT loaded = bag ? bag->LoadFromBuffer(bytes.GetBuffer()) : E_OUTOFMEMORY;
    if (loaded == E_OUTOFMEMORY) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return std::nullopt;
    }
    return SUCCEEDED(loaded) ? bag : DataBag();
  }

  CZvBuffer ToBuffer() const {
    CComPtr<IZvBuffer> bytes;
    if (*this) Data()->SaveToBuffer(&bytes);
    return CZvBuffer(bytes.Get());
  }

  DataBag Clone() const {
    const DataBag copy = Create();
    return *this && SUCCEEDED(Data()->CopyTo(copy)) ? copy : DataBag();
  }

  template <class T>
  std::optional<T> Find(Key<T> key) const {
    T value{};
    return *this && SUCCEEDED(Read(key.name, value)) ? std::optional<T>(std::move(value)) : std::nullopt;
  }

  template <class T>
  T Get(Key<T> key, std::type_identity_t<T> fallback = {}) const {
    return Find(key).value_or(std::move(fallback));
  }

  template <class T>
  const DataBag& Set(Key<T> key, const std::type_identity_t<T>& value) const {
    if (*this) Write(key.name, value);
    return *this;
  }

  template <class T>
  void Remove(Key<T> key) const {
    if (Find(key)) Data()->RemoveField(key.name, TypeOf(key.name));
  }

  ZvType TypeOf(LPCWSTR name) const { return *this ? Data()->GetFieldType(name) : ZvType::None; }

  std::vector<CZvStringW> Keys() const {
    std::vector<CZvStringW> keys;
    for (CZvBSTR key; *this && SUCCEEDED(Data()->GetKeyAt(static_cast<UINT>(keys.size()), &key));) {
      keys.push_back(key.Str());
    }
    return keys;
  }

  // A child node is a bag under a name. OpenChild is empty when it is missing; CreateChild makes it then.
  DataBag OpenChild(LPCWSTR name) const { return Get(Key<DataBag>{name}); }
  DataBag CreateChild(LPCWSTR name) const {
    if (!OpenChild(name)) Set(Key<DataBag>{name}, Create());
    return OpenChild(name);
  }

 private:
  // Enumerations are stored as the integer of their size and sign.
  template <class Enum, class Number = std::underlying_type_t<Enum>>
  using Stored =
      std::conditional_t<sizeof(Number) == 4, std::conditional_t<std::is_signed_v<Number>, int, DWORD>, Number>;

  IZvData* Data() const { return CComPtr::Get(); }

  HRESULT Read(LPCWSTR key, BYTE& value) const { return Data()->GetByte(key, &value); }
  HRESULT Read(LPCWSTR key, WORD& value) const { return Data()->GetWord(key, &value); }
  HRESULT Read(LPCWSTR key, DWORD& value) const { return Data()->GetDWord(key, &value); }
  HRESULT Read(LPCWSTR key, int& value) const { return Data()->GetInt(key, &value); }
  HRESULT Read(LPCWSTR key, GUID& value) const { return Data()->GetGuid(key, &value); }
  HRESULT Read(LPCWSTR key, DataBag& value) const { return Data()->GetSubData(key, &value); }
  HRESULT Read(LPCWSTR key, CComPtr<IZvArray>& value) const { return Data()->GetArray(key, &value); }
  HRESULT Read(LPCWSTR key, bool& value) const {
    BOOL flag = FALSE;
    const HRESULT result = Data()->GetBool(key, &flag);
    value = flag;
    return result;
  }
  HRESULT Read(LPCWSTR key, CZvStringW& value) const {
    CZvBSTR text;
    const HRESULT result = Data()->GetString(key, &text);
    value = text.View();
    return result;
  }
  HRESULT Read(LPCWSTR key, CZvBuffer& value) const {
    CComPtr<IZvBuffer> bytes;
    const HRESULT result = Data()->GetBuffer(key, &bytes);
    value = CZvBuffer(bytes.Get());
    return result;
  }
  template <class Interface>
  HRESULT Read(LPCWSTR key, CComPtr<Interface>& value) const {
    return Data()->GetInterface(key, IID_PPV_ARGS(&value));
  }
  template <class Enum>
  requires std::is_enum_v<Enum> HRESULT Read(LPCWSTR key, Enum& value)
  const {
    Stored<Enum> number{};
    const HRESULT result = Read(key, number);
    value = static_cast<Enum>(number);
    return result;
  }

  void Write(LPCWSTR key, bool value) const { Data()->SetBool(key, value); }
  void Write(LPCWSTR key, BYTE value) const { Data()->SetByte(key, value); }
  void Write(LPCWSTR key, WORD value) const { Data()->SetWord(key, value); }
  void Write(LPCWSTR key, DWORD value) const { Data()->SetDWord(key, value); }
  void Write(LPCWSTR key, int value) const { Data()->SetInt(key, value); }
  void Write(LPCWSTR key, const GUID& value) const { Data()->SetGuid(key, value); }
  void Write(LPCWSTR key, const CZvStringW& value) const { Data()->SetString(key, value.c_str()); }
  void Write(LPCWSTR key, const CZvBuffer& value) const { Data()->SetBuffer(key, CZvBuffer(value).GetBuffer()); }
  void Write(LPCWSTR key, const DataBag& value) const { Data()->SetSubData(key, value); }
  void Write(LPCWSTR key, const CComPtr<IZvArray>& value) const { Data()->SetArray(key, value); }
  template <class Interface>
  void Write(LPCWSTR key, const CComPtr<Interface>& value) const {
    Data()->SetInterface(key, value);
  }
  template <class Enum>
  requires std::is_enum_v<Enum>
  void Write(LPCWSTR key, Enum value) const { Write(key, static_cast<Stored<Enum>>(value)); }
};

// An array of bags. An empty DataArray reads as an array without elements.
class DataArray : public CComPtr<IZvArray> {
 public:
  DataArray() = default;
  DataArray(IZvArray* array) : CComPtr(array) {}
  DataArray(CComPtr<IZvArray> array) : CComPtr(std::move(array)) {}

  static DataArray Create() { return Util::Data::CreateZvArray(); }

  UINT Count() const { return *this ? Get()->GetCount() : 0; }

  DataBag At(UINT index) const {
    DataBag bag;
    if (*this) Get()->GetAt(index, &bag);
    return bag;
  }

  const DataArray& Append(IUnknown* element) const {
    if (*this) Get()->InsertAt(Count(), element);
    return *this;
  }

  // A snapshot of the elements that are bags, in order.
  std::vector<DataBag> Bags() const {
    std::vector<DataBag> bags;
    for (UINT index = 0; index < Count(); ++index) {
      if (DataBag bag = At(index)) bags.push_back(std::move(bag));
    }
    return bags;
  }
};
