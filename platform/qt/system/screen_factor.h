// The factor this program adds to a screen's scale, so that the panel fills
// it: the toolkit's own scaling, which keeps text, lines and the drawn
// surfaces sharp, set per screen while the program runs.
#pragma once

class QScreen;

namespace platform::qt {

// 1 until set.
double screenFactor(const QScreen* screen);
// The windows on the screen follow: they are sized anew and drawn at the
// new device pixel ratio.
void setScreenFactor(QScreen* screen, double factor);

}  // namespace platform::qt
