#include "bag.h"

#include <com/object.h>
#include <sharekit/data_bag.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace {

class LiveBags {
 public:
  struct Entry {
    IZvData* bag;
    Fields* fields;
  };

  // Never destroyed: other modules may still release bags while the process ends.
  static LiveBags& Get() {
    static LiveBags& bags = *new LiveBags;
    return bags;
  }

  void Add(Entry entry) {
    const std::lock_guard lock(m_mutex);
    m_entries.emplace(reinterpret_cast<UINT_PTR>(entry.bag), entry);
  }

  void Remove(IZvData* bag) {
    const std::lock_guard lock(m_mutex);
    m_entries.erase(reinterpret_cast<UINT_PTR>(bag));
  }

  Entry Find(UINT_PTR address) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(address);
    return found == m_entries.end() ? Entry{} : found->second;
  }

 private:
  std::mutex m_mutex;
  std::unordered_map<UINT_PTR, Entry> m_entries;
};

void Store(Fields& fields, std::wstring_view key, Value value) {
  const auto field = std::ranges::find(fields, key, &Field::key);
  if (field == fields.end()) {
    fields.push_back({CZvStringW(key), std::move(value)});
  } else {
    field->value = std::move(value);
  }
}

Value DeepCopy(const Value& value, int depth);

CComPtr<IZvData> CopyBag(IZvData* bag, int depth) {
  Fields copy;
  if (const Fields* fields = FieldsOf(bag); fields && depth < kMaxBagDepth) {
    for (const auto& [key, value] : *fields) copy.push_back({key, DeepCopy(value, depth + 1)});
  }
  return MakeBag(std::move(copy));
}

Value DeepCopy(const Value& value, int depth) {
  if (const auto* buffer = std::get_if<CComPtr<IZvBuffer>>(&value)) {
    return CComPtr<IZvBuffer>(CZvBuffer(buffer->Get()).GetBuffer());
  }
  if (const auto* bag = std::get_if<CComPtr<IZvData>>(&value)) return CopyBag(*bag, depth);
  if (const auto* array = std::get_if<CComPtr<IZvArray>>(&value)) {
    const DataArray copy = DataArray::Create();
    for (const DataBag& element : DataArray(*array).Bags()) copy.Append(CopyBag(element, depth));
    return CComPtr<IZvArray>(copy);
  }
  return value;
}

class Bag : public CComObjectRoot<ThreadingModel::Free>, public IZvData {
 public:
  using Interfaces = InterfaceMap<IZvData, IZvDataRead>;

  explicit Bag(Fields fields) : m_fields(std::move(fields)) { LiveBags::Get().Add({this, &m_fields}); }
  void FinalRelease() { LiveBags::Get().Remove(this); }

  STDMETHODIMP GetBool(LPCWSTR key, BOOL* value) override { return Get<bool>(key, value); }
  STDMETHODIMP GetByte(LPCWSTR key, BYTE* value) override { return Get<BYTE>(key, value); }
  STDMETHODIMP GetWord(LPCWSTR key, WORD* value) override { return Get<WORD>(key, value); }
  STDMETHODIMP GetDWord(LPCWSTR key, DWORD* value) override { return Get<DWORD>(key, value); }
  STDMETHODIMP GetInt(LPCWSTR key, int* value) override { return Get<int>(key, value); }
  STDMETHODIMP GetGuid(LPCWSTR key, GUID* value) override { return Get<GUID>(key, value); }
  STDMETHODIMP GetBuffer(LPCWSTR key, IZvBuffer** value) override { return Share(key, value); }
  STDMETHODIMP GetSubData(LPCWSTR key, IZvData** value) override { return Share(key, value); }
  STDMETHODIMP GetArray(LPCWSTR key, IZvArray** value) override { return Share(key, value); }

  STDMETHODIMP GetString(LPCWSTR key, BSTR* value) override {
    const auto* text = std::get_if<CZvStringW>(Find(key));
    return text ? ReturnText(value, *text) : E_FAIL;
  }

  STDMETHODIMP GetInterface(LPCWSTR key, REFIID iid, void** value) override {
    const auto* object = std::get_if<CComPtr<IUnknown>>(Find(key));
    return object ? (*object)->QueryInterface(iid, value) : E_FAIL;
  }

  STDMETHODIMP_(ZvType) GetFieldType(LPCWSTR key) override {
    const Value* value = Find(key);
    return value ? TypeOf(*value) : ZvType::None;
  }

  STDMETHODIMP_(UINT) GetKeyCount() override { return static_cast<UINT>(m_fields.size()); }

  STDMETHODIMP GetKeyAt(UINT index, BSTR* key) override {
    return index < m_fields.size() ? ReturnText(key, m_fields[index].key) : E_INVALIDARG;
  }

  STDMETHODIMP CopyFieldTo(LPCWSTR key, IZvData* target) override {
    Fields* targetFields = FieldsOf(target);
    if (!targetFields) return E_INVALIDARG;
    const Value* value = Find(key);
    if (!value) return E_FAIL;
    Store(*targetFields, key, DeepCopy(*value, 0));
    return S_OK;
  }

  STDMETHODIMP CopyTo(IZvData* target) override {
    Fields* targetFields = FieldsOf(target);
    if (!targetFields) return E_INVALIDARG;
    for (const auto& [key, value] : m_fields) Store(*targetFields, key, DeepCopy(value, 0));
    return S_OK;
  }

  STDMETHODIMP SaveToBuffer(IZvBuffer** buffer) override {
    const auto bytes = Serialize(m_fields);
    return bytes ? CComPtr<IZvBuffer>(bytes->GetBuffer()).CopyTo(buffer) : E_FAIL;
  }

  STDMETHODIMP SetBool(LPCWSTR key, BOOL value) override { return Set(key, value != FALSE); }
  STDMETHODIMP SetByte(LPCWSTR key, BYTE value) override { return Set(key, value); }
  STDMETHODIMP SetWord(LPCWSTR key, WORD value) override { return Set(key, value); }
  STDMETHODIMP SetDWord(LPCWSTR key, DWORD value) override { return Set(key, value); }
  STDMETHODIMP SetInt(LPCWSTR key, int value) override { return Set(key, value); }
  STDMETHODIMP SetGuid(LPCWSTR key, REFGUID value) override { return Set(key, value); }
  STDMETHODIMP SetString(LPCWSTR key, LPCWSTR value) override { return Set(key, CZvStringW(AsView(value))); }
  STDMETHODIMP SetInterface(LPCWSTR key, IUnknown* value) override { return Hold(key, value); }
  STDMETHODIMP SetBuffer(LPCWSTR key, IZvBuffer* value) override { return Hold(key, value); }
  STDMETHODIMP SetSubData(LPCWSTR key, IZvData* value) override { return Hold(key, value); }
  STDMETHODIMP SetArray(LPCWSTR key, IZvArray* value) override { return Hold(key, value); }

  STDMETHODIMP RemoveField(LPCWSTR key, ZvType type) override {
    const auto matches = [&](const Field& field) { return field.key == AsView(key) && TypeOf(field.value) == type; };
    return std::erase_if(m_fields, matches) != 0 ? S_OK : E_FAIL;
  }

  STDMETHODIMP LoadFromBuffer(IZvBuffer* buffer) override try {
    auto fields = Deserialize(AsBytes(buffer));
    if (!fields) return HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
    m_fields = std::move(*fields);
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;  // Bytes from a file can hold more than a process has room for.
  }

 private:
  const Value* Find(LPCWSTR key) const {
    const auto field = std::ranges::find(m_fields, AsView(key), &Field::key);
    return field == m_fields.end() ? nullptr : &field->value;
  }

  template <class Stored, class Out>
  HRESULT Get(LPCWSTR key, Out* out) const {
    const auto* value = std::get_if<Stored>(Find(key));
    return value ? ReturnValue(out, *value) : E_FAIL;
  }

  template <class Interface>
  HRESULT Share(LPCWSTR key, Interface** out) const {
    const auto* object = std::get_if<CComPtr<Interface>>(Find(key));
    return object ? object->CopyTo(out) : E_FAIL;
  }

  template <class Stored>
  HRESULT Set(LPCWSTR key, Stored value) {
    if (!key) return E_INVALIDARG;
    Store(m_fields, key, Value(std::in_place_type<Stored>, std::move(value)));
    return S_OK;
  }

  template <class Interface>
  HRESULT Hold(LPCWSTR key, Interface* object) {
    return object ? Set(key, CComPtr<Interface>(object)) : E_INVALIDARG;
  }

  Fields m_fields;
};

}  // namespace

Fields* FieldsOf(IZvData* bag) { return LiveBags::Get().Find(reinterpret_cast<UINT_PTR>(bag)).fields; }

CComPtr<IZvData> MakeBag(Fields fields) { return CreateComObject<Bag>(std::move(fields)); }

CComPtr<IZvData> Util::Data::CreateZvData() { return MakeBag({}); }

CComPtr<IZvData> Util::Data::FindLiveZvData(UINT_PTR address) { return LiveBags::Get().Find(address).bag; }
