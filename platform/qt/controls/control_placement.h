// Moving a control to a computed place. Places far off the window are held
// inside the range the toolkit's geometry can represent; they stay invisible.
#pragma once

class QWidget;

namespace platform {

class Overlay;

constexpr int kPlacementLimit = 1 << 24;  // px

void moveControl(QWidget* control, int left, int top);
void moveControl(Overlay* control, int left, int top);

}  // namespace platform
