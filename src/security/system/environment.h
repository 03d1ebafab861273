// What the probes need to know of the Windows that they run on.
#pragma once

#include <sharekit/handle.h>
#include <sharekit/string.h>

#include <optional>

std::optional<OSVERSIONINFOA> GetOsVersion();

// A 32-bit process on a 64-bit Windows; also true when Windows cannot tell.
bool IsWow64();

// From the system folder only, so that a file of the same name beside the program is never run.
UniqueModule LoadSystemLibrary(std::wstring_view name);

// A CSIDL_ folder without a closing backslash; empty when Windows has none.
CZvStringW GetSpecialFolder(int folder, bool create);

bool FileExistsA(const CZvStringA& path);

// Keeps COM initialised on this thread. A thread that is already in the multithreaded apartment is left as it is.
class ComScope {
 public:
  ComScope() = default;
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  ~ComScope() {
    if (m_entered) CoUninitialize();
  }

 private:
  const bool m_entered = SUCCEEDED(CoInitialize(nullptr));
};
