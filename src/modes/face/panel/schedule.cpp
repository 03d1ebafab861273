#include "modes/face/panel/schedule.h"

#include "framework/controls.h"

namespace {

constexpr UINT kSlideSteps = 10;

void SlideIn(IWkWin* marker) {
  const auto animation = Util::Wk::Create<IWkMoveAnimation>();
  if (!marker || !animation) return;

  ShowControl(marker);
  const auto [width, height] = ReadValue(marker, &IWkWin::GetSize);
  const LONG y = ReadValue(marker, &IWkWin::GetPos).y;
  marker->SetPos(-width, y);
  animation->SetFrom({-width, y, 0, y + height});
  animation->SetTo({0, y, width, y + height});
  animation->SetDuration(kSlideSteps);
  marker->StartAnimation(animation);
}

}  // namespace

void UpdateSchedule(IWkElement* panel, FaceState state) {
  const bool capturing = state == FaceState::Capture;
  const bool enrolling = capturing || state == FaceState::AccountInput;

  const auto frame = FindChildControl(panel, L"scheduleFrame");
  ShowControl(frame, enrolling);
  for (LPCWSTR step : {L"schedule1", L"schedule3"}) ShowControl(FindChildControl(frame, step), enrolling);
  for (LPCWSTR marker : {L"schedule2", L"schedule4"}) HideControl(FindChildControl(frame, marker));
  if (enrolling) SlideIn(FindChildControl(frame, capturing ? L"schedule2" : L"schedule4"));
}
