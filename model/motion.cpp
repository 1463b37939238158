/*
 * Turns slider positions and speed choices into motion values and evaluates position, velocity and
 * clock from them. Each formula widens an operand to Extended first, so rounding to double comes
 * once, at the end.
 */
#include "motion.h"

#include "extended.h"

namespace model {

namespace {
double paramFromPosition(int position, double step)
{
    return static_cast<double>(Extended(position) * step);
}
}  // namespace

double paramFromPositionX(int position) { return paramFromPosition(position, kStepPerPositionX); }
// Position -20 gives 2 here, where the x rule gives -2.
double paramFromPositionY(int position) { return paramFromPosition(position, kStepPerPositionY); }

double timeStepForSpeed(int speedPosition, double currentDt)
{
    switch (speedPosition) {
    case 0: return kTimeStepSlow;
    case 1: return kTimeStepNormal;
    case 2: return kTimeStepFast;
    default: return currentDt;
    }
}

double positionAt(double s0, double v0, double a0, double t)
{
    const Extended lt = t;
    const Extended half = 0.5;  // exact
    return static_cast<double>(v0 * lt + s0 + ((half * a0) * lt) * lt);
}

double velocityAt(double v0, double a0, double t)
{
    return static_cast<double>(Extended(a0) * t + v0);
}

double advanceClock(double t, double dt)
{
    return static_cast<double>(Extended(t) + dt);
}

}  // namespace model
