#include "modes/face/panel/tip.h"

#include "dialogs/simple_exception_frame.h"
#include "services/resources.h"

namespace {

constexpr PixColor kTextColor = 0xFFFFFFFF;
constexpr PixColor kBackground = 0xFF38ADFF;
constexpr wchar_t kAnchor[] = L"BOTTOMLEFT,BOTTOMRIGHT";
constexpr RECT kMargin{0, 230, 0, 40};

}  // namespace

bool FaceTip::ShowText(const CZvStringW& text, ZvClock::duration time, TipIcon icon) {
  m_frame = CreateSimpleExceptionFrame();
  if (!m_frame) return false;

  m_frame->SetTipColor(kTextColor);
  m_frame->SetAutoCloseDelay(static_cast<DWORD>(time.count()));
  m_frame->Show(text.c_str(), m_owner, MessageFrameMode::Tip);
  m_frame->SetBackground(kBackground);
  // A message hangs from the header; the tip stands on the bar of buttons.
  m_frame->SetAnchor(kAnchor);
  m_frame->SetMargin(kMargin);
  m_frame->SetIconMode(icon);
  m_frame->ShowCloseButton(FALSE);
  return true;
}

bool FaceTip::Show(LPCWSTR key, ZvClock::duration time, TipIcon icon) {
  return ShowText(LoadPlatformString(key), time, icon);
}

bool FaceTip::ShowBusy(LPCWSTR key, ZvClock::duration time) {
  return Show(key, time, TipIcon::Plain) && SUCCEEDED(m_frame->EnableDots(TRUE));
}

void FaceTip::Hide() const { HideControl(m_frame); }

void FaceTip::Close() { CloseControl(std::exchange(m_frame, nullptr)); }
