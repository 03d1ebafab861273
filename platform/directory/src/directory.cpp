#include <directory/directory.h>

#include <json/json.h>
#include <sharekit/convert.h>
#include <sharekit/crypto.h>
#include <sharekit/file.h>
#include <sharekit/log.h>
#include <sharekit/system.h>

namespace {

std::optional<DirectoryAccount> ReadAccount(const Json::Value& entry) try {
  const auto text = [&entry](const char* name) { return Util::Convert::Utf8ToWS(entry[name].asString()); };
  DirectoryAccount account{.uin = entry["uin"].asUInt(),
                           .email = text("email"),
                           .nickName = text("nick"),
                           .headPicture = entry["head"].asUInt(),
                           .member = entry["member"].asBool(),
                           .challenge = text("challenge"),
                           .salt = Util::Encode::Decode16(text("salt")).value_or(CZvBuffer()),
                           .hash = Util::Encode::Decode16(text("hash")).value_or(CZvBuffer())};
  if (account.uin == 0 || account.salt.IsEmpty() || account.hash.IsEmpty()) return std::nullopt;
  return account;
} catch (const Json::Exception&) {
  return std::nullopt;
}

}  // namespace

bool DirectoryAccount::Accepts(ByteSpan passwordDigest) const {
  CZvBuffer salted = salt;
  salted.Append(passwordDigest);
  return !hash.IsEmpty() && Util::Crypto::Sha256(salted) == hash;
}

std::vector<DirectoryAccount> ParseDirectory(std::string_view json) try {
  Json::Value entries;
  if (!Json::Reader().parse(std::string(json), entries, /*collectComments=*/false) || !entries.isArray()) return {};

  std::vector<DirectoryAccount> accounts;
  for (const Json::Value& entry : entries) {
    if (auto account = ReadAccount(entry)) accounts.push_back(std::move(*account));
  }
  return accounts;
} catch (const Json::Exception&) {
  return {};
}

std::vector<DirectoryAccount> LoadDirectory() {
  const CZvStringW path = Util::Sys::GetInstallDir() + L"\\accounts.json";
  auto accounts = ParseDirectory(AsChars(FS::ReadAll(path).value_or(CZvBuffer())));
  if (accounts.empty()) ZvLog::Write(L"Directory", L"no accounts in " + path);
  return accounts;
}

std::optional<DirectoryAccount> FindDirectoryAccount(std::wstring_view account) {
  for (DirectoryAccount& entry : LoadDirectory()) {
    const bool byAddress = !entry.email.empty() && EqualsNoCase(account, entry.email);
    if (byAddress || account == Format(L"%lu", entry.uin)) return std::move(entry);
  }
  return std::nullopt;
}
