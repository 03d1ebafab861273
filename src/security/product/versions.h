// Versions as 64-bit numbers of four 16-bit parts, major on top: from dotted text, and from a file's version resource.
#pragma once

#include <windows.h>

#include <string_view>

// A part is read from its first five characters.
UINT64 ParseDottedVersion(std::string_view text);

namespace Tolvlib {

// All zero until Create finds a version resource.
class CFileVersionInfo {
 public:
  virtual ~CFileVersionInfo() = default;
  virtual void Reset() { m_info = {}; }

  bool Create(const char* path);

  UINT64 GetFileVersion64() const { return Join(m_info.dwFileVersionMS, m_info.dwFileVersionLS); }
  // Index 0 is the revision and 3 the major version; any other gives 0.
  WORD GetFileVersion(UINT index) const { return PartOf(GetFileVersion64(), index); }
  WORD GetProductVersion(UINT index) const {
    return PartOf(Join(m_info.dwProductVersionMS, m_info.dwProductVersionLS), index);
  }

  DWORD GetFileFlagsMask() const { return m_info.dwFileFlagsMask; }
  DWORD GetFileFlags() const { return m_info.dwFileFlags; }
  DWORD GetFileOs() const { return m_info.dwFileOS; }
  DWORD GetFileType() const { return m_info.dwFileType; }
  DWORD GetFileSubtype() const { return m_info.dwFileSubtype; }

 private:
  static UINT64 Join(DWORD high, DWORD low) { return UINT64{high} << 32 | low; }
  static WORD PartOf(UINT64 version, UINT index) { return index < 4 ? static_cast<WORD>(version >> 16 * index) : 0; }

  VS_FIXEDFILEINFO m_info{};
};

}  // namespace Tolvlib
