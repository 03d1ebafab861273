// Conversions between texts, numbers and bytes.
#pragma once

#include <sharekit/buffer.h>
#include <sharekit/string.h>

#include <optional>

namespace Util::Convert {

SHAREKIT_API CZvStringW Utf8ToWS(std::string_view text);
SHAREKIT_API CZvStringA Utf8FromWS(std::wstring_view text);

// Turns full-width characters into their ASCII twins; true when that changed the text.
SHAREKIT_API bool SBCToDBC(CZvStringW& text);

// Only when the whole text is a number that fits: decimal, or hexadecimal after "0x".
SHAREKIT_API std::optional<DWORD> StringToDWord(std::wstring_view text);

}  // namespace Util::Convert

namespace Util::Encode {

// Two lower-case hexadecimal digits for each byte, and back (from either case).
SHAREKIT_API CZvStringW Encode16(ByteSpan bytes);
SHAREKIT_API std::optional<CZvBuffer> Decode16(std::wstring_view text);

}  // namespace Util::Encode

namespace Util::Com {

SHAREKIT_API CZvStringW GuidToString(REFGUID guid, bool withBraces);

}  // namespace Util::Com
