// What a server's exception information asks the dialogs to show.
#pragma once

#include <sharekit/data_bag.h>

#include <array>
#include <optional>

enum class NoticeAction : int { None = 0, Close = 1, Cancel = 2, OpenAddress = 3 };

struct NoticeButton {
  CZvStringW title;
  NoticeAction action = NoticeAction::None;
  CZvStringW parameters;

  bool operator==(const NoticeButton&) const = default;
};

struct ExceptionNotice {
  static constexpr size_t kButtonCount = 3;

  CZvStringW headLogo;
  CZvStringW textTop;
  CZvStringW textContent;
  CZvStringW iconId;
  CZvStringW textDown1;
  CZvStringW textDown2;
  std::array<std::optional<NoticeButton>, kButtonCount> buttons;
  size_t focusedButton = 0;
};

// Takes the server's list, or a bag with a field for each value. Nothing when it has no head text.
std::optional<ExceptionNotice> ParseExceptionInfo(const DataBag& info);

// The skin's pictures for the server's names. An unknown logo is the plain shield; an unknown icon is null.
LPCWSTR GetHeadLogoImage(std::wstring_view name);
LPCWSTR GetSmallIconImage(std::wstring_view name);
