#include "flight.h"

namespace model {

BodyState stateAt(const MotionParameters& p, double t)
{
    return {t, positionAt(p.sx0, p.vx0, p.ax0, t), positionAt(p.sy0, p.vy0, p.ay0, t), velocityAt(p.vx0, p.ax0, t),
            velocityAt(p.vy0, p.ay0, t)};
}

Flight::Flight(const MotionParameters& p, double dt, int colourIndex)
    : parameters_(p), dt_(dt), colourIndex_(colourIndex)
{
}

void Flight::record(double t)
{
    if (stretches_.empty() || t != next_)
        stretches_.push_back({t, 0});
    ++stretches_.back().ticks;
    ++ticks_;
    next_ = advanceClock(t, dt_);
}

}  // namespace model
