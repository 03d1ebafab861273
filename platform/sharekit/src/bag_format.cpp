// The bytes of a bag, little-endian:
//
//   file   = "ZVD1" bag                      text, buffer = u32 size in bytes, the bytes
//   bag    = u32 count, fields               array        = u32 count, bags
//   field  = key text, u8 ZvType, value      other values = their own bytes
#include "bag.h"

#include <sharekit/byte_reader.h>
#include <sharekit/data_bag.h>

#include <algorithm>
#include <unordered_set>

namespace {

constexpr std::string_view kMagic = "ZVD1";

class Writer {
 public:
  Writer() { m_bytes.Append(AsBytes(kMagic)); }

  bool WriteBag(const Fields* fields, int depth) {
    if (!fields || depth > kMaxBagDepth) return false;
    const auto isStored = [](const Field& field) { return TypeOf(field.value) != ZvType::Interface; };
    WriteCount(std::ranges::count_if(*fields, isStored));
    return std::ranges::all_of(*fields,
                               [&](const Field& field) { return !isStored(field) || WriteField(field, depth); });
  }

  CZvBuffer TakeBytes() { return std::move(m_bytes); }

 private:
  void WriteCount(size_t count) { m_bytes.Append(BytesOf(static_cast<uint32_t>(count))); }

  void WriteSized(ByteSpan bytes) {
    WriteCount(bytes.size());
    m_bytes.Append(bytes);
  }

  bool WriteField(const Field& field, int depth) {
    WriteSized(AsBytes(field.key));
    m_bytes.Append(BytesOf(TypeOf(field.value)));
    return std::visit([&](const auto& value) { return WriteValue(value, depth); }, field.value);
  }

  template <class T>
  bool WriteValue(const T& value, int depth) {
    if constexpr (std::is_same_v<T, CComPtr<IZvData>>) {
      return WriteBag(FieldsOf(value), depth + 1);
    } else if constexpr (std::is_same_v<T, CComPtr<IZvArray>>) {
      const auto bags = DataArray(value).Bags();
      WriteCount(bags.size());
      return std::ranges::all_of(bags, [&](const DataBag& bag) { return WriteBag(FieldsOf(bag), depth + 1); });
    } else if constexpr (std::is_same_v<T, CZvStringW> || std::is_same_v<T, CComPtr<IZvBuffer>>) {
      WriteSized(AsBytes(value));
    } else if constexpr (std::is_trivially_copyable_v<T>) {
      m_bytes.Append(BytesOf(value));
    }
    return true;
  }

  CZvBuffer m_bytes;
};

// No count is trusted: every element must be there in full before the next is made.
class Reader {
 public:
  explicit Reader(ByteSpan bytes) : m_input(bytes) {}

  std::optional<Fields> ReadFile() {
    const auto magic = m_input.Take(kMagic.size());
    if (!magic || AsChars(*magic) != kMagic) return std::nullopt;
    auto fields = ReadBag(0);
    return m_input.Rest().empty() ? fields : std::nullopt;
  }

 private:
  std::optional<ByteSpan> ReadSized() {
    const auto size = m_input.Read<uint32_t>();
    return size ? m_input.Take(*size) : std::nullopt;
  }

  std::optional<CZvStringW> ReadText() {
    const auto bytes = ReadSized();
    if (!bytes || bytes->size() % sizeof(wchar_t) != 0) return std::nullopt;
    CZvStringW text(bytes->size() / sizeof(wchar_t), L'\0');
    std::ranges::copy(*bytes, reinterpret_cast<BYTE*>(text.data()));
    return text.find(L'\0') == text.npos ? std::optional(text) : std::nullopt;
  }

  std::optional<Fields> ReadBag(int depth) {
    const auto count = m_input.Read<uint32_t>();
    if (!count || depth > kMaxBagDepth) return std::nullopt;
    Fields fields;
    std::unordered_set<CZvStringW> keys;
    while (fields.size() < *count) {
      auto key = ReadText();
      const auto type = m_input.Read<ZvType>();
      if (!key || !type || !keys.insert(*key).second) return std::nullopt;
      auto value = ReadValue(*type, depth);
      if (!value) return std::nullopt;
      fields.push_back({std::move(*key), std::move(*value)});
    }
    return fields;
  }

  std::optional<CComPtr<IZvData>> ReadChild(int depth) {
    auto fields = ReadBag(depth + 1);
    return fields ? std::optional(MakeBag(std::move(*fields))) : std::nullopt;
  }

  std::optional<CComPtr<IZvArray>> ReadArray(int depth) {
    const auto count = m_input.Read<uint32_t>();
    if (!count) return std::nullopt;
    const DataArray array = DataArray::Create();
    for (uint32_t i = 0; i < *count; ++i) {
      const auto bag = ReadChild(depth);
      if (!bag) return std::nullopt;
      array.Append(*bag);
    }
    return array;
  }

  std::optional<CComPtr<IZvBuffer>> ReadBuffer() {
    const auto bytes = ReadSized();
    return bytes ? std::optional(CComPtr<IZvBuffer>(CZvBuffer(*bytes).GetBuffer())) : std::nullopt;
  }

  template <class Stored, class Read>
  static std::optional<Value> As(std::optional<Read> value) {
    return value ? std::optional(Value(std::in_place_type<Stored>, std::move(*value))) : std::nullopt;
  }

  std::optional<Value> ReadValue(ZvType type, int depth) {
    switch (type) {
      case ZvType::Bool: return As<bool>(m_input.Read<BYTE>());
      case ZvType::Byte: return As<BYTE>(m_input.Read<BYTE>());
      case ZvType::Word: return As<WORD>(m_input.Read<WORD>());
      case ZvType::DWord: return As<DWORD>(m_input.Read<DWORD>());
      case ZvType::Int: return As<int>(m_input.Read<int>());
      case ZvType::Guid: return As<GUID>(m_input.Read<GUID>());
      case ZvType::String: return As<CZvStringW>(ReadText());
      case ZvType::Buffer: return As<CComPtr<IZvBuffer>>(ReadBuffer());
      case ZvType::Data: return As<CComPtr<IZvData>>(ReadChild(depth));
      case ZvType::Array: return As<CComPtr<IZvArray>>(ReadArray(depth));
      default: return std::nullopt;
    }
  }

  ByteReader m_input;
};

}  // namespace

std::optional<CZvBuffer> Serialize(const Fields& fields) {
  Writer writer;
  return writer.WriteBag(&fields, 0) ? std::optional(writer.TakeBytes()) : std::nullopt;
}

std::optional<Fields> Deserialize(ByteSpan bytes) { return Reader(bytes).ReadFile(); }
