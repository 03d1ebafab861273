#include "dialogs/exception_notice.h"

#include <sharekit/convert.h>
#include <signdeck/dialogs.h>

#include <span>

namespace {

using NamedImage = std::pair<std::wstring_view, LPCWSTR>;

// "shield_aler" is how the servers spell it.
constexpr NamedImage kHeadLogos[] = {
    {L"shield_info", L"Guardhall_Logo_Info"},           {L"shield_aler", L"Guardhall_Logo_Alert"},
    {L"shield_attention", L"Guardhall_Logo_Attention"}, {L"shield_good", L"Guardhall_Logo_Good"},
    {L"shield_help", L"Guardhall_Logo_Help"},
};

constexpr NamedImage kSmallIcons[] = {
    {L"ss_normal", L"Guardhall_Small_Normal"}, {L"speaker", L"Guardhall_Small_Speaker"},
    {L"ss_alert", L"Guardhall_Small_Alert"},   {L"ss_attention", L"Guardhall_Small_Attention"},
    {L"ss_help", L"Guardhall_Small_Help"},     {L"ss_info", L"Guardhall_Small_Info"},
};

LPCWSTR FindImage(std::span<const NamedImage> images, std::wstring_view name, LPCWSTR fallback) {
  const auto found = std::ranges::find(images, name, &NamedImage::first);
  return found == images.end() ? fallback : found->second;
}

struct Halves {
  CZvStringW head, tail;
};

// At the first comma, which must have something before it.
std::optional<Halves> SplitAtComma(const CZvStringW& text) {
  const size_t comma = text.find(L',');
  if (comma == 0 || comma == text.npos) return std::nullopt;
  return Halves{text.substr(0, comma), text.substr(comma + 1)};
}

std::optional<NoticeButton> ParseButton(const CZvStringW& entry, bool needsParameters) {
  const auto titled = SplitAtComma(entry);
  if (!titled) return std::nullopt;
  const auto rest = SplitAtComma(titled->tail);
  if (!rest && needsParameters) return std::nullopt;

  const auto [number, parameters] = rest.value_or(Halves{titled->tail, {}});
  const auto action = static_cast<NoticeAction>(Util::Convert::StringToDWord(number).value_or(0));
  if (action < NoticeAction::Close || action > NoticeAction::OpenAddress) return std::nullopt;
  return NoticeButton{titled->head, action, parameters};
}

size_t ButtonIndex(DWORD number) { return number >= 1 && number <= ExceptionNotice::kButtonCount ? number - 1 : 0; }

ExceptionNotice ReadServerList(const DataBag& list) {
  using namespace ExceptionInfo;
  const Halves iconLine = SplitAtComma(list.Get(kIconText)).value_or(Halves{});
  ExceptionNotice notice{list.Get(kHeadLogo),
                         list.Get(kUpperText),
                         list.Get(kContentText),
                         iconLine.head,
                         iconLine.tail,
                         list.Get(kLowerText),
                         {}};
  for (size_t i = 0; i < notice.buttons.size(); ++i) {
    notice.buttons[i] = ParseButton(list.Get(kButtons[i]), /*needsParameters=*/i > 0);
  }
  notice.focusedButton = ButtonIndex(Util::Convert::StringToDWord(list.Get(kFocusedButton)).value_or(1));
  return notice;
}

ExceptionNotice ReadFields(const DataBag& fields) {
  const auto text = [&](LPCWSTR name) { return fields.Get(Key<CZvStringW>{name}); };
  ExceptionNotice notice{text(L"strHeadLogo"),
                         text(L"strTextTop"),
                         text(L"strTextContent"),
                         text(L"strIconId"),
                         text(L"strTextDown1"),
                         text(L"strTextDown2"),
                         {}};
  for (size_t i = 0; i < notice.buttons.size(); ++i) {
    const auto numbered = [i](LPCWSTR name) { return name + std::to_wstring(i + 1); };
    const auto title = fields.Find(Key<CZvStringW>{numbered(L"strBtnTitle").c_str()});
    const auto action = fields.Find(Key<NoticeAction>{numbered(L"nBtnActionId").c_str()});
    const auto parameters = fields.Find(Key<CZvStringW>{numbered(L"strBtnParms").c_str()});
    if (title && action && parameters) notice.buttons[i] = NoticeButton{*title, *action, *parameters};
  }
  notice.focusedButton = ButtonIndex(static_cast<DWORD>(fields.Get(Key<int>{L"nBtnFocus"})));
  return notice;
}

}  // namespace

std::optional<ExceptionNotice> ParseExceptionInfo(const DataBag& info) {
  if (info.TypeOf(L"strHeadText") == ZvType::String) return ReadFields(info);
  if (info.Find(ExceptionInfo::kHeadText)) return ReadServerList(info);
  return std::nullopt;
}

LPCWSTR GetHeadLogoImage(std::wstring_view name) { return FindImage(kHeadLogos, name, L"Guardhall_Logo_Normal2"); }

LPCWSTR GetSmallIconImage(std::wstring_view name) { return FindImage(kSmallIcons, name, nullptr); }
