#include "framework/bubble_tips.h"

#include <fwbase/bubble_tip.h>
#include <wk/login_controls.h>

#include "framework/controls.h"

void ShowPwdEmptyTip(IWkElement* frame, const CZvStringW& text) {
  const auto edit = FindChildControl<IWkSafeEdit>(frame, L"PassWord_SafeEdit");
  if (!edit) return;
  const RECT rect = ReadValue(edit, &IWkWin::GetScreenRect);
  const POINT middleLeft{rect.left, rect.top + (rect.bottom - rect.top) / 2};
  BubbleTipMgr::PopupBubbleTip(edit, L"PwdEmpty", text, L"TOPLEFT", middleLeft, BubbleTipMgr::kUntilClosed, 0);
}

void ShowFaceLoginTip(IWkWin* control, const CZvStringW& text, int dx, int dy) {
  if (!control) return;
  const RECT rect = ReadValue(control, &IWkWin::GetScreenRect);
  const POINT point{rect.left + dx, rect.bottom + dy};
  BubbleTipMgr::PopupBubbleTip(control, L"facelogin", text, L"TOPLEFT", point, BubbleTipMgr::kUntilClosed, 1);
}
