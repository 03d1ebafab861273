// Animations that run on a timer while the message loop goes on. Make one with Util::Wk::CreateObject and give it to
// IWkWin::StartAnimation, which holds it until it ends.
#pragma once

#include <com/guid.h>

#include <chrono>

inline constexpr std::chrono::milliseconds kWkAnimationStep{25};

struct IWkAnimation : IUnknown {
  // In units of kWkAnimationStep.
  STDMETHOD(SetDuration)(UINT steps) = 0;
  STDMETHOD(Stop)() = 0;
};
COM_UUID(IWkAnimation, "8f87a116-a7c6-444d-a8e7-a79cf98f2366");

// A fade upwards first shows the element. A fade to 0 ends by hiding it; that end and a stop both leave it opaque, so
// that whoever shows it next sees it.
struct IWkAlphaAnimation : IWkAnimation {
  STDMETHOD(SetFrom)(BYTE alpha) = 0;
  STDMETHOD(SetTo)(BYTE alpha) = 0;
};
COM_UUID(IWkAlphaAnimation, "73aaed99-180e-4102-86b2-b94421006871");

// Moves and sizes an element between two rectangles of its parent. A stop leaves it at the second.
struct IWkMoveAnimation : IWkAnimation {
  STDMETHOD(SetFrom)(RECT rect) = 0;
  STDMETHOD(SetTo)(RECT rect) = 0;
};
COM_UUID(IWkMoveAnimation, "88e7947e-c104-45ae-9f3b-8fde09c003a8");
