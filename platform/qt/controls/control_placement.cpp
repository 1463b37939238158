/*
 * Clamps each coordinate of a widget's move to 16777216 px either way, so 20000000 becomes
 * 16777216; an Overlay gets its coordinates unchanged.
 */
#include "platform/qt/controls/control_placement.h"

#include "platform/qt/drawing/overlay.h"

#include <QWidget>

#include <algorithm>

namespace platform {

void moveControl(QWidget* control, int left, int top)
{
    control->move(std::clamp(left, -kPlacementLimit, kPlacementLimit),
                  std::clamp(top, -kPlacementLimit, kPlacementLimit));
}

void moveControl(Overlay* control, int left, int top) { control->move(left, top); }

}  // namespace platform
