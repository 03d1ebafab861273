#include <basekit/account.h>

#include <sharekit/convert.h>
#include <sharekit/file.h>

#include <algorithm>

namespace {

constexpr DWORD kFirstUin = 10000;
constexpr size_t kMaxAccountLength = 127;

// Non-empty pieces between dots, each of ASCII letters, digits and the given marks.
bool IsDottedName(std::wstring_view name, std::wstring_view marks) {
  const auto isAllowed = [marks](wchar_t c) { return (c < 0x80 && iswalnum(c)) || marks.find(c) != marks.npos; };
  return !name.empty() && std::ranges::all_of(Split(name, L'.'), [&](std::wstring_view piece) {
    return !piece.empty() && std::ranges::all_of(piece, isAllowed);
  });
}

}  // namespace

bool Util::Misc::CheckUinValid(std::wstring_view account) {
  return !account.starts_with(L'0') && Convert::StringToDWord(account).value_or(0) >= kFirstUin;
}

bool Util::Misc::IsEmailAccount(std::wstring_view account) {
  const auto halves = Split(account, L'@');
  return halves.size() == 2 && IsDottedName(halves[0], L"_-+") && IsDottedName(halves[1], L"-") &&
         Contains(halves[1], L".");
}

bool Util::Misc::IsValidAccount(std::wstring_view account) {
  return account.size() <= kMaxAccountLength && (CheckUinValid(account) || IsEmailAccount(account));
}

bool Util::Misc::IsStatusLegal(WORD status) {
  switch (OnlineStatus{status}) {
    case OnlineStatus::Online:
    case OnlineStatus::Away:
    case OnlineStatus::Invisible:
    case OnlineStatus::Busy:
    case OnlineStatus::DoNotDisturb: return true;
  }
  return false;
}

CZvStringW Util::Misc::GetHeadFile100(DWORD picture) {
  constexpr LPCWSTR kPictures[] = {L"DefaultHead100", L"HeadSand", L"HeadMint", L"HeadRose"};
  const LPCWSTR name = kPictures[picture < std::size(kPictures) ? picture : 0];
  return ::FS::ConvertToPureFile(Format(L"sysres:Misc\\%s.png", name));
}
