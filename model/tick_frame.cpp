#include "tick_frame.h"

#include "motion.h"

namespace model {

TickFrame TickAt(const MotionParameters& p, double t, PixelPoint origin, PixelPoint centre)
{
    TickFrame f;
    f.x = PositionAt(p.sx0, p.vx0, p.ax0, t);
    f.y = PositionAt(p.sy0, p.vy0, p.ay0, t);
    f.xs = StoredOffset(f.x);
    f.ys = StoredOffset(f.y);
    f.trail = {PlotPixelX(origin.x, f.xs), PlotPixelY(origin.y, f.ys)};
    f.velocity = TVector2D(VelocityAt(p.vx0, p.ax0, t), VelocityAt(p.vy0, p.ay0, t));
    const TVector2D scaled = f.velocity * kArrowPixelsPerMps;
    const int tipX = TruncToInt(Extended(centre.x) + scaled.x);
    const int tipY = TruncToInt(Extended(centre.y) - scaled.y);
    f.velocityTip = {tipX, tipY};
    f.horizontalTip = {tipX, centre.y};
    f.verticalTip = {centre.x, tipY};
    return f;
}

}  // namespace model
