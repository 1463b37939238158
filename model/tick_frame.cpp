/*
 * Computes one tick's drawing data as a plain value, from world position and velocity to pixels,
 * with no state kept between calls.
 */
#include "tick_frame.h"

#include "motion.h"

namespace model {

TickFrame tickAt(const MotionParameters& p, double t, PixelPoint origin, PixelPoint centre)
{
    TickFrame f;
    f.t = t;
    f.x = positionAt(p.sx0, p.vx0, p.ax0, t);
    f.y = positionAt(p.sy0, p.vy0, p.ay0, t);
    f.xs = storedOffset(f.x);
    f.ys = storedOffset(f.y);
    f.trail = {plotPixelX(origin.x, f.xs), plotPixelY(origin.y, f.ys)};
    f.velocity = TVector2D(velocityAt(p.vx0, p.ax0, t), velocityAt(p.vy0, p.ay0, t));
    const TVector2D scaled = f.velocity * kArrowPixelsPerMps;
    // With centre (50, 50) and velocity (2, 1) the scaled arrow is (22.5, 11.25) and the tip (72,
    // 38); both component arrows reuse these coordinates, so they line up with it.
    const int tipX = truncToInt(Extended(centre.x) + scaled.x);
    const int tipY = truncToInt(Extended(centre.y) - scaled.y);
    f.velocityTip = {tipX, tipY};
    f.horizontalTip = {tipX, centre.y};
    f.verticalTip = {centre.x, tipY};
    return f;
}

}  // namespace model
