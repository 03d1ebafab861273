// Byte buffers. Their memory is wiped when it is cleared, moved or freed, so they are also where secrets live.
#pragma once

#include <com/ptr.h>
#include <sharekit/api.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <type_traits>

using ByteSpan = std::span<const BYTE>;

inline ByteSpan AsBytes(const void* data, size_t size) { return {static_cast<const BYTE*>(data), size}; }
inline ByteSpan AsBytes(std::string_view text) { return AsBytes(text.data(), text.size()); }
inline ByteSpan AsBytes(std::wstring_view text) { return AsBytes(text.data(), text.size() * sizeof(wchar_t)); }
inline std::string_view AsChars(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

template <class Record>
requires std::is_trivially_copyable_v<Record> ByteSpan BytesOf(const Record& record) {
  return AsBytes(&record, sizeof record);
}

struct IZvBuffer : IUnknown {
  STDMETHOD_(const BYTE*, GetData)() = 0;
  STDMETHOD_(UINT, GetSize)() = 0;
  STDMETHOD(Append)(const BYTE* data, UINT size) = 0;
  STDMETHOD(Clear)() = 0;
};
COM_UUID(IZvBuffer, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab301");

namespace Util::Data {
SHAREKIT_API CComPtr<IZvBuffer> CreateZvBuffer();
}

inline ByteSpan AsBytes(IZvBuffer* buffer) {
  return buffer ? ByteSpan(buffer->GetData(), buffer->GetSize()) : ByteSpan();
}

// An IZvBuffer as a value: a copy copies the bytes.
class CZvBuffer {
 public:
  CZvBuffer() = default;
  explicit CZvBuffer(ByteSpan bytes) { Append(bytes); }
  explicit CZvBuffer(IZvBuffer* buffer) : CZvBuffer(AsBytes(buffer)) {}
  CZvBuffer(const CZvBuffer& other) : CZvBuffer(other.Bytes()) {}
  CZvBuffer(CZvBuffer&&) noexcept = default;

  CZvBuffer& operator=(CZvBuffer other) noexcept {
    m_buffer = std::move(other.m_buffer);
    return *this;
  }

  ByteSpan Bytes() const { return AsBytes(m_buffer); }
  operator ByteSpan() const { return Bytes(); }
  const BYTE* GetData() const { return Bytes().data(); }
  size_t GetSize() const { return Bytes().size(); }
  bool IsEmpty() const { return Bytes().empty(); }

  void Append(ByteSpan bytes) {
    if (!bytes.empty()) GetBuffer()->Append(bytes.data(), static_cast<UINT>(bytes.size()));
  }
  void Clear() {
    if (m_buffer) m_buffer->Clear();
  }

  // For passing to a COM method; never null.
  IZvBuffer* GetBuffer() const {
    if (!m_buffer) m_buffer = Util::Data::CreateZvBuffer();
    return m_buffer;
  }

  bool operator==(const CZvBuffer& other) const { return std::ranges::equal(Bytes(), other.Bytes()); }

 private:
  mutable CComPtr<IZvBuffer> m_buffer;
};
