#include <sharekit/log.h>

#include <sharekit/clock.h>
#include <sharekit/convert.h>
#include <sharekit/file.h>
#include <sharekit/handle.h>
#include <sharekit/system.h>

#include <algorithm>
#include <ctime>

namespace {

constexpr LONGLONG kMaxLogSize = 2 * 1024 * 1024;
constexpr int32_t kPlainLevel = 2;

// Opened for each line and for appending only: the lines of several processes then never tear each other.
UniqueHandle OpenLog(const CZvStringW& path, DWORD access) {
  const auto open = [&] {
    return UniqueHandle(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  };
  UniqueHandle file = open();
  if (!file && FS::CreateDirectoryW(FS::GetParentDirectory(path))) file = open();
  return file;
}

void Append(const tagLogObj& record, LPCWSTR module, CZvStringW text) {
  std::ranges::replace_if(
      text, [](wchar_t character) { return character < L' '; }, L' ');  // One record, one line.
  tm local{};
  _localtime64_s(&local, &record.time);
  const CZvStringA line = Util::Convert::Utf8FromWS(
      Format(L"%04d-%02d-%02d %02d:%02d:%02d %lu %lu.%lu L%d [%s] %s\r\n", local.tm_year + 1900, local.tm_mon + 1,
             local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, record.tickCount, GetCurrentProcessId(),
             record.threadId, record.level, module, text));

  const CZvStringW path = ZvLog::GetLogFile();
  const UniqueHandle file = OpenLog(path, FILE_APPEND_DATA | FILE_READ_ATTRIBUTES);
  if (!file) return;
  DWORD written = 0;
  WriteFile(file.Get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file.Get(), &size) && size.QuadPart > kMaxLogSize) {
    MoveFileExW(path.c_str(), (path + L".old").c_str(), MOVEFILE_REPLACE_EXISTING);
  }
}

}  // namespace

void ZvLog_DoZvLogVW(const tagLogObj* record, LPCWSTR module, LPCWSTR format, va_list arguments) {
  Append(*record, module, FormatV(format, arguments));
}

namespace ZvLog {

void Write(LPCWSTR module, std::wstring_view text) {
  const tagLogObj record{.level = kPlainLevel,
                         .threadId = GetCurrentThreadId(),
                         .tickCount = ZvClock::TickCount(),
                         .time = _time64(nullptr)};
  Append(record, module, CZvStringW(text));
}

void FlushLog() {
  if (const UniqueHandle file = OpenLog(GetLogFile(), GENERIC_WRITE)) FlushFileBuffers(file.Get());
}

CZvStringW GetLogFile() { return Util::Sys::GetProfileDir() + L"\\Logs\\Yuvo.log"; }

}  // namespace ZvLog
