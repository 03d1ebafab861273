#include "panel/background.h"

#include <runkit/flash_version.h>
#include <sharekit/handle.h>
#include <signdeck/ipc.h>

#include "framework/controls.h"
#include "services/resources.h"

namespace {

CComPtr<IShockwaveFlash> GetPlayer(IWkFlashCtrl* flash) {
  CComPtr<IUnknown> player;
  CallIfPresent(flash, &IWkFlashCtrl::GetPlayer, &player);
  return CComQIPtr<IShockwaveFlash>(player);
}

DWORD WINAPI PostLoadFlash(void* window) noexcept {
  PostMessageW(static_cast<HWND>(window), LoginIpc_LoadFlash, 0, 0);
  return 0;
}

CZvStringW EscapeXml(std::wstring_view text) {
  CZvStringW escaped;
  for (const wchar_t character : text) {
    switch (character) {
      case L'&': escaped += L"&amp;"; break;
      case L'<': escaped += L"&lt;"; break;
      case L'>': escaped += L"&gt;"; break;
      case L'"': escaped += L"&quot;"; break;
      default: escaped += character;
    }
  }
  return escaped;
}

struct ValueToXml {
  CZvStringW operator()(bool value) const { return value ? L"<true/>" : L"<false/>"; }
  CZvStringW operator()(int value) const { return Format(L"<number>%d</number>", value); }
  CZvStringW operator()(unsigned long value) const { return Format(L"<number>%lu</number>", value); }
  CZvStringW operator()(double value) const { return Format(L"<number>%f</number>", value); }
  CZvStringW operator()(const CZvStringW& value) const { return Format(L"<string>%s</string>", EscapeXml(value)); }
};

}  // namespace

void SetStaticBackground(IWkElement* image) {
  const CZvStringW file = GetResPath() + L"Signdeck2\\loginbk.jpg";
  CallIfPresent(CComQIPtr<IWkImageCtrl>(image), &IWkImageCtrl::SetImageFile, file.c_str());
}

bool IsFlashVersionUsable() {
  const auto version = Util::Flash::GetFlashVersion();
  return Util::Misc::CheckOtherFlashVersion(version.major, version.minor);
}

void StartLoadFlashThread(HWND window) {
  const UniqueHandle thread(window ? CreateThread(nullptr, 0, PostLoadFlash, window, 0, nullptr) : nullptr);
}

LPCWSTR GetMovieOfHour(WORD hour) {
  if (hour < 6 || hour >= 20) return L"Signdeck2\\night.swf";
  if (hour < 9) return L"Signdeck2\\morning.swf";
  return hour < 17 ? L"Signdeck2\\noon.swf" : L"Signdeck2\\afternoon.swf";
}

void SetTimeOfDayBackground(IWkFlashCtrl* flash) {
  if (!flash) return;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  flash->LoadMovie((GetResPath() + GetMovieOfHour(now.wHour)).c_str());

  if (const auto player = GetPlayer(flash))
    flash->SetAlpha(ReadValue(player, &IShockwaveFlash::FrameNum) < 0 ? 0 : 255);
}

void CallFlashLogon(IWkFlashCtrl* flash, bool ended) {
  CZvBSTR answer;
  if (const auto player = GetPlayer(flash)) {
    player->CallFunction(BuildFlashInvokeXml(L"logon", {ended ? 0ul : 1ul}).c_str(), &answer);
  }
}

CZvStringW BuildFlashInvokeXml(std::wstring_view name, const std::vector<FlashValue>& arguments) {
  CZvStringW values;
  for (const FlashValue& argument : arguments) values += std::visit(ValueToXml(), argument);
  return Format(L"<invoke name=\"%s\" returntype=\"xml\"><arguments>%s</arguments></invoke>", EscapeXml(name), values);
}
