/*
 * Turns a body's state into one tick's pixels. The trail is placed from the offsets already
 * rounded to double, and the component arrows reuse the velocity tip's coordinates, so their ends
 * line up with it.
 */
#include "tick_frame.h"

#include "model/vector2d.h"

namespace view {

using namespace model;

TickFrame frameFor(const BodyState& s, PixelPoint origin, PixelPoint centre)
{
    TickFrame f;
    f.xs = storedOffset(s.x);
    f.ys = storedOffset(s.y);
    f.trail = {plotPixelX(origin.x, f.xs), plotPixelY(origin.y, f.ys)};
    const TVector2D scaled = TVector2D(s.vx, s.vy) * kArrowPixelsPerMps;
    const int tipX = truncToInt(Extended(centre.x) + scaled.x);
    // At 2 m/s upwards and centre y 100: 100 - 22.5 = 77.5, truncated to 77.
    const int tipY = truncToInt(Extended(centre.y) - scaled.y);
    f.velocityTip = {tipX, tipY};
    f.horizontalTip = {tipX, centre.y};
    f.verticalTip = {centre.x, tipY};
    return f;
}

}  // namespace view
