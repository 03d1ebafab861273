#include <fwutil/message_box.h>

int Util::Misc::MessageBoxExByHwnd(HWND owner, std::wstring_view text, std::wstring_view title, UINT style) {
  return ::MessageBoxW(owner, CZvStringW(text).c_str(), CZvStringW(title).c_str(), style);
}
