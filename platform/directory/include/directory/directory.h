// The accounts that exist. In place of a server there is "accounts.json" beside the program, which holds for each
// account a salt and the SHA-256 hash of that salt followed by the password's digest (MD5 of its UTF-8 text).
#pragma once

#include <sharekit/buffer.h>
#include <sharekit/string.h>

#include <optional>
#include <vector>

#ifdef DIRECTORY_EXPORTS
#define DIRECTORY_API __declspec(dllexport)
#else
#define DIRECTORY_API __declspec(dllimport)
#endif

struct DirectoryAccount {
  DWORD uin = 0;
  CZvStringW email;
  CZvStringW nickName;
  DWORD headPicture = 0;
  bool member = false;
  // What stands between the right password and the login; empty for nothing.
  CZvStringW challenge;
  CZvBuffer salt;
  CZvBuffer hash;

  DIRECTORY_API bool Accepts(ByteSpan passwordDigest) const;
};

// Entries that are malformed are left out; a text that is no directory has no accounts.
DIRECTORY_API std::vector<DirectoryAccount> ParseDirectory(std::string_view json);
DIRECTORY_API std::vector<DirectoryAccount> LoadDirectory();

// By number, or by e-mail address in any case.
DIRECTORY_API std::optional<DirectoryAccount> FindDirectoryAccount(std::wstring_view account);
