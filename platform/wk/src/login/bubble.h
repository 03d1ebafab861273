// Bubble tips, from inside the layer. The public side is wk/bubble_tip.h.
#pragma once

#include "core/element.h"

namespace wk {

// Every bubble that points at the control itself.
void CloseBubbles(Element& control);

}  // namespace wk
