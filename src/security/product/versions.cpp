#include "security/product/versions.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kVersionParts = 4;
constexpr size_t kMaxPartLength = 5;
constexpr DWORD kMaxPart = 65535;

}  // namespace

UINT64 ParseDottedVersion(std::string_view text) {
  UINT64 version = 0;
  for (int index = 0; index < kVersionParts; ++index) {
    const std::string_view digits = text.substr(0, text.find('.'));
    text.remove_prefix(std::min(digits.size() + 1, text.size()));
    const DWORD part = std::atoi(std::string(digits.substr(0, kMaxPartLength)).c_str());
    // Not modulo 65536: the numbers must agree with those already reported.
    version = version << 16 | (part > kMaxPart ? part % kMaxPart : part);
  }
  return version;
}

bool Tolvlib::CFileVersionInfo::Create(const char* path) {
  Reset();
  const DWORD size = GetFileVersionInfoSizeA(path, nullptr);
  std::vector<BYTE> resource(size);
  if (size == 0 || !GetFileVersionInfoA(path, 0, size, resource.data())) return false;

  void* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueA(resource.data(), "\\", &fixed, &length) && length == sizeof m_info) {
    std::memcpy(&m_info, fixed, sizeof m_info);
  }
  return true;
}
