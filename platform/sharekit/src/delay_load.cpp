#include <sharekit/delay_load.h>

#include <sharekit/convert.h>
#include <sharekit/log.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

namespace {

struct DelayedFunction {
  const char* dll;
  const char* name;
  uint32_t argumentBytes;
  DelayedFailure failure;
};

// Every function of the DLLs that our binaries load at the first call, as the build found them in the import
// libraries. A failed call must take the same bytes of arguments off the stack as the function would have.
constexpr DelayedFunction kDelayedFunctions[] = {
#include "delayed_functions.inc"
};

constexpr size_t kMaxArgumentBytes = 128;

ULONG_PTR Fail(DelayedFailure failure) {
  SetLastError(ERROR_PROC_NOT_FOUND);
  return failure == DelayedFailure::Zero ? 0 : ERROR_PROC_NOT_FOUND;
}

// Stands in for a function that could not be had.
template <size_t Bytes, DelayedFailure Failure>
struct FailedCall {
  struct Arguments {
    std::byte bytes[Bytes];
  };
  static ULONG_PTR WINAPI Call(Arguments) { return Fail(Failure); }
};

template <DelayedFailure Failure>
struct FailedCall<0, Failure> {
  static ULONG_PTR WINAPI Call() { return Fail(Failure); }
};

template <DelayedFailure Failure, size_t... Words>
std::array<FARPROC, sizeof...(Words)> FailedCalls(std::index_sequence<Words...>) {
  // Through the one function type that the compiler lets stand for any other.
  using AnyFunction = void (*)();
  return {reinterpret_cast<FARPROC>(reinterpret_cast<AnyFunction>(&FailedCall<Words * 4, Failure>::Call))...};
}

FARPROC FailedCallFor(const DelayedFunction& function) {
  using Words = std::make_index_sequence<kMaxArgumentBytes / 4 + 1>;
  static const auto zero = FailedCalls<DelayedFailure::Zero>(Words{});
  static const auto status = FailedCalls<DelayedFailure::Status>(Words{});
  if (function.argumentBytes % 4 != 0 || function.argumentBytes > kMaxArgumentBytes) return nullptr;
  return (function.failure == DelayedFailure::Zero ? zero : status)[function.argumentBytes / 4];
}

const DelayedFunction* FindDelayed(const char* dll, const char* name) {
  for (const DelayedFunction& function : kDelayedFunctions) {
    if (_stricmp(function.dll, dll) == 0 && std::strcmp(function.name, name) == 0) return &function;
  }
  return nullptr;
}

// The hook is called from the loader's C code, which no exception may cross: a line that cannot be had is left out.
void LogFailure(const DelayLoadInfo& info, LPCWSTR what) noexcept try {
  const CZvStringW function =
      info.dlp.fImportByName ? Util::Convert::Utf8ToWS(info.dlp.szProcName) : Format(L"#%lu", info.dlp.dwOrdinal);
  ZvLog::Write(L"DelayLoad", Format(L"%s %s, needed for %s, error %lu", what, Util::Convert::Utf8ToWS(info.szDll),
                                    function, info.dwLastError));
} catch (const std::exception&) {
}

}  // namespace

FARPROC WINAPI OnDelayLoadFailure(unsigned notification, PDelayLoadInfo info) {
  switch (notification) {
    case dliFailLoadLib: {
      LogFailure(*info, L"cannot load");
      // The loader asks this module for the function next, and for any other function of the DLL later, and fails
      // each time, since it exports no name of a Windows DLL: every call then fails as a missing function does. The
      // reference that this takes is the loader's.
      HMODULE self = nullptr;
      GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&OnDelayLoadFailure), &self);
      return reinterpret_cast<FARPROC>(self);
    }
    case dliFailGetProc: {
      LogFailure(*info, L"no function in");
      const DelayedFunction* function =
          info->dlp.fImportByName ? FindDelayed(info->szDll, info->dlp.szProcName) : nullptr;
      return function ? FailedCallFor(*function) : nullptr;
    }
    default: return nullptr;
  }
}
