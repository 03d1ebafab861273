#include "panel/processes/login_record.h"

#include <signdeck/switches.h>

#include "services/saved_login.h"

namespace {

CZvStringW FormatTarget(const Util::MultiLogin::Info& target) {
  return Format(L"%s%s_%d_%d", SwitchMLogin, target.mappingName, target.mappingLength, target.index);
}

}  // namespace

std::optional<LoginRecord> MakeLoginRecord(const std::vector<LoginAccount>& accounts) {
  LoginRecord record;
  for (size_t index = 0; index < std::min(accounts.size(), LoginRecord::kGroups); ++index) {
    const LoginAccount& entry = accounts[index];
    if (!entry.enabled) continue;

    const auto group = record.At(index);
    if (entry.account.size() >= std::size(group.account)) return std::nullopt;
    std::ranges::copy(entry.account, group.account);
    group.hasDigest = !IsSavedPasswordRecord(entry.password);
    if (group.hasDigest) std::ranges::copy(entry.password.Bytes(), group.digest);
    group.status = entry.status;
  }
  return record;
}

CZvStringW FormatSpareArgument(const CZvStringW& mappingName) {
  // Room for a client that writes the real argument over this one.
  constexpr size_t kFiller = 49;
  return FormatTarget({mappingName}) + L'_' + SwitchPreProcess + CZvStringW(kFiller, L'0');
}

CZvStringW FormatLoginArgument(const Util::MultiLogin::Info& target, const LoginKind& kind) {
  CZvStringW argument = FormatTarget(target);
  if (kind.single) argument += SwitchSingleLogin;
  if (kind.autoLogin) argument += SwitchAutoLogin;
  if (kind.rememberPassword) argument += SwitchRemPass;
  if (kind.qrCode) argument.append(SwitchSingleLogin).append(SwitchQRLogin);
  return argument;
}
