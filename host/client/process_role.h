// What a process of the client is for, as its command line says.
#pragma once

#include <fwbase/multi_login.h>

#include <span>

namespace host {

// Reads "/MLogin:<mapping name>_<mapping length>_<account index>"; the switch words after it are the panel's affair.
std::optional<Util::MultiLogin::Info> ParseLoginArgument(std::wstring_view argument);

// The first argument that begins like a login argument, the program's own place included. A panel process has none.
std::optional<std::wstring_view> FindLoginArgument(std::span<const CZvStringW> arguments);

// Whether this process signs in the one account of a single panel, which then shows the questions and the failures.
bool IsSingleLoginProcess();

// A panel started with "/account:ACCOUNT" shows that account first, in its form for one account.
inline constexpr std::wstring_view kAccountArgument = L"/account:";
CZvStringW FindShownAccount(std::span<const CZvStringW> arguments);

// A panel started with "/noAutoLogin" shows its form even when an account is set to sign in at start. The panel reads
// the word in either case, and after '-' as well.
inline constexpr std::wstring_view kNoAutoLoginArgument = L"/noAutoLogin";
bool HasNoAutoLoginArgument(std::span<const CZvStringW> arguments);

}  // namespace host
