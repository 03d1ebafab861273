// The two web pages that the form links to.
#pragma once

#include <sharekit/string.h>

// The page is told the account only when that is a valid number.
void OpenForgetPasswordPage(const CZvStringW& account);
void OpenRegisterPage();
