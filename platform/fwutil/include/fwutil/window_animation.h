// The way a client window comes and goes. Both calls return when the animation is over, and take no input meanwhile.
#pragma once

#include <fwutil/api.h>

#include <functional>

struct IWkFrame;

enum class WndAnimationStep { Drop = 1, Settle = 2 };

// The progress of each step ends at 1.
using WndAnimationCallback = std::function<void(WndAnimationStep step, float progress)>;

namespace Util::Misc {
// Shows the frame's window, and leaves it where it was placed.
FWUTIL_API void ShowWnd_Animation(IWkFrame* frame, const WndAnimationCallback& callback = {});
FWUTIL_API void HideWnd_Animation(IWkFrame* frame);
}  // namespace Util::Misc
