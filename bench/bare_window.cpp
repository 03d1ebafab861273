// The reference for the client's start-up time and memory: a program with one window and nothing else.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW,
                              .hInstance = instance,
                              .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                              .lpszClassName = L"Bare"};
  RegisterClassW(&windowClass);
  CreateWindowW(L"Bare", L"Bare window", WS_POPUP | WS_VISIBLE, 0, 0, 388, 302, nullptr, nullptr, instance, nullptr);
  for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
  return 0;
}
