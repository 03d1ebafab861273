// The digest by which a downloaded file is recognised.
#pragma once

#include <sharekit/crypto.h>
#include <sharekit/file.h>

namespace Util::FS {

// The MD5 of its content; empty when the file cannot be read.
inline std::optional<CZvBuffer> GetFileHash(std::wstring_view path) {
  const auto content = ::FS::ReadAll(path);
  return content ? std::optional(Crypto::Md5(*content)) : std::nullopt;
}

}  // namespace Util::FS
