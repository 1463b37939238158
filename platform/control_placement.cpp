/*
 * Moves a control, holding left and top each within plus or minus kPlacementLimit.
 */
#include "control_placement.h"

#include <QWidget>

#include <algorithm>

namespace platform {

void moveControl(QWidget* control, int left, int top)
{
    control->move(std::clamp(left, -kPlacementLimit, kPlacementLimit),
                  std::clamp(top, -kPlacementLimit, kPlacementLimit));
}

}  // namespace platform
