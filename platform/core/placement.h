// Where a control or an overlay may be placed: far-off places (a body flown
// off for hours) are held at a distance every toolkit can represent.
#pragma once

#include "platform/window.h"

#include <algorithm>

namespace platform {

inline int heldPlacement(int px) { return std::clamp(px, -kPlacementLimit, kPlacementLimit); }

}  // namespace platform
