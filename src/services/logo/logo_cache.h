// Where downloaded logos are kept: one folder for each language, and each file named by its hash.
#pragma once

#include <signdeck/login_logo.h>

#include "services/log.h"

CZvStringW GetLogoCacheFolder();
CZvStringW GetDefaultLogoFolder();

// For an entry or a task. The hash comes from outside: unless it is all hexadecimal digits, the path is empty.
CZvStringW GetLogoImagePath(const DataBag& logo);
CZvStringW GetLogoFlashPath(const DataBag& logo);

void WriteLogoLog(LogFormat format, const auto&... args) {
  WriteLog(LogLevel::Progress, L"NewLoginLogo", format, args...);
}
