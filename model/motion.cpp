#include "motion.h"

namespace model {

namespace {
double ParamFromPosition(int position, double step)
{
    return static_cast<double>(static_cast<long double>(position) * step);
}
}  // namespace

double ParamFromPositionX(int position) { return ParamFromPosition(position, kStepPerPositionX); }
double ParamFromPositionY(int position) { return ParamFromPosition(position, kStepPerPositionY); }

double TimeStepForSpeed(int speedPosition, double currentDt)
{
    switch (speedPosition) {
    case 0: return kTimeStepSlow;
    case 1: return kTimeStepNormal;
    case 2: return kTimeStepFast;
    default: return currentDt;
    }
}

double PositionAt(double s0, double v0, double a0, double t)
{
    const long double lt = t;
    return static_cast<double>(v0 * lt + s0 + ((0.5L * a0) * lt) * lt);
}

double VelocityAt(double v0, double a0, double t)
{
    return static_cast<double>(static_cast<long double>(a0) * t + v0);
}

double AdvanceClock(double t, double dt)
{
    return static_cast<double>(static_cast<long double>(t) + dt);
}

}  // namespace model
