/*
 * Computes a body's state at a clock time and records a flight's ticks as runs of evenly spaced
 * clocks.
 */
#include "flight.h"

#include <algorithm>
#include <cmath>

namespace model {

BodyState stateAt(const MotionParameters& p, double t)
{
    return {t, positionAt(p.sx0, p.vx0, p.ax0, t), positionAt(p.sy0, p.vy0, p.ay0, t), velocityAt(p.vx0, p.ax0, t),
            velocityAt(p.vy0, p.ay0, t)};
}

std::size_t ticksPerTenth(double dt)
{
    constexpr double kMost = 1e9;  // a step far below any speed's
    const double ticks = std::round(0.1 / dt);
    // At least 1, because onTenth takes a remainder by it; the cap keeps the cast in range.
    return ticks >= 1 ? static_cast<std::size_t>(std::min(ticks, kMost)) : 1;
}

Flight::Flight(const MotionParameters& p, double dt, int colourIndex, Colour colour)
    : parameters_(p), dt_(dt), colourIndex_(colourIndex), colour_(colour)
{
}

void Flight::record(double t)
{
    // The comparison can be exact because forEachTick replays a stretch with the same
    // advanceClock.
    if (stretches_.empty() || t != next_)
        stretches_.push_back({t, 0});
    ++stretches_.back().ticks;
    ++ticks_;
    next_ = advanceClock(t, dt_);
}

}  // namespace model
