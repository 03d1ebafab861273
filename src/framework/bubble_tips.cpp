#include "framework/bubble_tips.h"

#include <fwbase/bubble_tip.h>
#include <sharekit/clock.h>
#include <wk/login_controls.h>

#include "framework/controls.h"

namespace {

constexpr wchar_t kAccountTip[] = L"CantZero";
constexpr wchar_t kPasswordTip[] = L"PwdEmpty";
constexpr wchar_t kFaceLoginTip[] = L"facelogin";
constexpr wchar_t kNotSavedTip[] = L"NotSaved";
// Long enough to be read twice; it tells of what has happened, and is in the way of what comes next.
constexpr std::chrono::milliseconds kNotSavedTipTime = 10s;

void PointAtField(IWkWin* field, int inset, LPCWSTR name, const CZvStringW& text) {
  if (!field) return;
  const RECT rect = ReadValue(field, &IWkWin::GetScreenRect);
  const POINT middleLeft{rect.left + inset, rect.top + (rect.bottom - rect.top) / 2};
  BubbleTipMgr::PopupBubbleTip(field, name, text, L"TOPLEFT", middleLeft, BubbleTipMgr::kUntilClosed, 0);
}

}  // namespace

void ShowAccountTip(IWkWin* accountBox, const CZvStringW& text) { PointAtField(accountBox, 2, kAccountTip, text); }

void CloseAccountTip(IWkWin* accountBox) { BubbleTipMgr::CloseBubbleTip(accountBox, kAccountTip); }

void ShowPwdEmptyTip(IWkElement* frame, const CZvStringW& text) {
  PointAtField(FindChildControl<IWkSafeEdit>(frame, L"PassWord_SafeEdit"), 0, kPasswordTip, text);
}

void ClosePwdEmptyTip(IWkWin* edit) { BubbleTipMgr::CloseBubbleTip(edit, kPasswordTip); }

void ShowNotSavedTip(IWkWin* control, const CZvStringW& text) {
  if (!control) return;
  const RECT rect = ReadValue(control, &IWkWin::GetScreenRect);
  const POINT topMiddle{(rect.left + rect.right) / 2, rect.top};
  BubbleTipMgr::PopupBubbleTip(control, kNotSavedTip, text, L"BOTTOMLEFT", topMiddle,
                               static_cast<DWORD>(kNotSavedTipTime.count()), 1);
}

void CloseNotSavedTip(IWkWin* control) { BubbleTipMgr::CloseBubbleTip(control, kNotSavedTip); }

void ShowFaceLoginTip(IWkWin* control, const CZvStringW& text, int dx, int dy) {
  if (!control) return;
  const RECT rect = ReadValue(control, &IWkWin::GetScreenRect);
  const POINT point{rect.left + dx, rect.bottom + dy};
  BubbleTipMgr::PopupBubbleTip(control, kFaceLoginTip, text, L"TOPLEFT", point, BubbleTipMgr::kUntilClosed, 1);
}

void CloseFaceLoginTip(IWkWin* control) { BubbleTipMgr::CloseBubbleTip(control, kFaceLoginTip); }
