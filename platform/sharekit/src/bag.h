// What a data bag holds, shared between the bag and the code that serialises it.
#pragma once

#include <sharekit/data.h>
#include <sharekit/string.h>

#include <optional>
#include <variant>
#include <vector>

// The alternatives stand in the order of ZvType.
using Value = std::variant<std::monostate, bool, BYTE, WORD, DWORD, int, GUID, CComPtr<IUnknown>, CZvStringW,
                           CComPtr<IZvBuffer>, CComPtr<IZvData>, CComPtr<IZvArray>>;

inline ZvType TypeOf(const Value& value) { return static_cast<ZvType>(value.index()); }

struct Field {
  CZvStringW key;
  Value value;
};
using Fields = std::vector<Field>;

// Bags may nest this deep. It stops both a bag that holds itself and bytes made to exhaust the stack.
inline constexpr int kMaxBagDepth = 32;

// Null for a bag that this library did not make.
Fields* FieldsOf(IZvData* bag);
CComPtr<IZvData> MakeBag(Fields fields);

std::optional<CZvBuffer> Serialize(const Fields& fields);
std::optional<Fields> Deserialize(ByteSpan bytes);
