// What a panel gives its login processes: the record with the accounts, and the argument that points at it.
#pragma once

#include <fwbase/multi_login.h>
#include <sharekit/secret.h>

#include "framework/login_account_list.h"

using LoginRecord = Wiped<sMultiAccountLoginInfo>;

// Empty when an account's text does not fit. A saved password stays out of it: the login process reads its own.
std::optional<LoginRecord> MakeLoginRecord(const std::vector<LoginAccount>& accounts);

struct LoginKind {
  bool single = false;
  bool autoLogin = false;
  bool rememberPassword = false;
  bool qrCode = false;
};

CZvStringW FormatSpareArgument(const CZvStringW& mappingName);
CZvStringW FormatLoginArgument(const Util::MultiLogin::Info& target, const LoginKind& kind);
