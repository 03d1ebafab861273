#include <fwutil/message_box.h>

#include <wk/frame.h>

int Util::Misc::MessageBoxExByHwnd(HWND owner, std::wstring_view text, std::wstring_view title, UINT style) {
  return ::MessageBoxW(owner, CZvStringW(text).c_str(), CZvStringW(title).c_str(), style);
}

int Util::Misc::MessageBoxW(IWkFrame* owner, std::wstring_view text, std::wstring_view title, UINT style) {
  HWND window = nullptr;
  if (owner) owner->GetHWND(&window);
  return MessageBoxExByHwnd(window, text, title, style);
}
