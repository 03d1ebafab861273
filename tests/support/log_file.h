// What the client has logged in the test's profile.
#pragma once

#include <sharekit/convert.h>
#include <sharekit/file.h>
#include <sharekit/log.h>

// UTF-8, so that text matchers apply.
inline CZvStringA ReadLog() { return CZvStringA(AsChars(FS::ReadAll(ZvLog::GetLogFile()).value_or(CZvBuffer()))); }
