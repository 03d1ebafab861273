#include <fwbase/multi_login.h>

#include <atomic>
#include <iterator>

#include "login_scope.h"

namespace {

constexpr int kRecordSize = sizeof(sMultiAccountLoginInfo);

std::optional<Util::MultiLogin::Info> g_startedWith;
bool g_isLoginProcess = false;
bool g_isSingleLogin = false;

std::optional<std::atomic_ref<BYTE>> StateOf(DWORD index) {
  const auto states = LoginScope::Current().LoginStates();
  return index < states.size() ? std::optional(std::atomic_ref(states[index])) : std::nullopt;
}

}  // namespace

namespace Util::MultiLogin {

void SetMultiLoginInfo(std::optional<Info> info) { g_startedWith = std::move(info); }
std::optional<Info> GetMultiLoginInfo() { return g_startedWith; }

void SetIfLoginProcess(bool isLoginProcess) { g_isLoginProcess = isLoginProcess; }
bool GetIfLoginProcess() { return g_isLoginProcess; }

void SetIfSingleLogin(bool isSingleLogin) { g_isSingleLogin = isSingleLogin; }
bool GetIfSingleLogin() { return g_isSingleLogin; }

void SetCurMappingName(std::wstring_view name) { LoginScope::Current().Enter(name); }

int WriteMultiLoginDataToFileMapping(std::wstring_view name, const sMultiAccountLoginInfo& record) {
  if (name.empty()) return 0;
  const SharedMemory& memory = LoginScope::Current().Keep(CZvStringW(name), kRecordSize);
  if (!memory) return 0;
  memory.As<sMultiAccountLoginInfo>().front() = record;
  return kRecordSize;
}

bool ReadMultiLoginDataToFileMapping(std::wstring_view name, int length, sMultiAccountLoginInfo& record) {
  const auto memory = SharedMemory::Open(CZvStringW(name), kRecordSize);
  if (!memory || length != kRecordSize) return false;
  record = memory.As<sMultiAccountLoginInfo>().front();
  for (size_t index = 0; index < record.kGroups; ++index) *std::rbegin(record.At(index).account) = L'\0';
  return true;
}

void WipeMultiLoginDigest(std::wstring_view name, DWORD index) {
  const auto memory = SharedMemory::Open(CZvStringW(name), kRecordSize);
  if (!memory || index >= sMultiAccountLoginInfo::kGroups) return;
  auto& digest = memory.As<sMultiAccountLoginInfo>().front().At(index).digest;
  SecureZeroMemory(digest, sizeof digest);
}

void MarkLoginState(DWORD index, BYTE bits) {
  if (bits == LoginState_Running) return SetFLoginState(index, bits);
  if (const auto state = StateOf(index)) state->fetch_or(bits);
}

void SetFLoginState(DWORD index, BYTE state) {
  if (const auto stored = StateOf(index)) stored->store(state);
}

BYTE GetFLoginState(DWORD index) {
  const auto state = StateOf(index);
  return state ? state->load() : BYTE{LoginState_Running};
}

}  // namespace Util::MultiLogin

std::optional<CZvStringW> Util::SSOLogin::GetSSOLoginInfo() {
  constexpr std::wstring_view kWord = L"SSOLogin";
  const std::wstring_view commandLine = GetCommandLineW();
  const size_t found = commandLine.find(kWord);
  if (found == commandLine.npos) return std::nullopt;
  const std::wstring_view rest = commandLine.substr(found + kWord.size());
  return CZvStringW(rest.substr(0, rest.find(L' ')));
}
