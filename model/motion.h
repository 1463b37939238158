// Uniformly accelerated motion along one axis, and the simulated clock.
// Positions in m, velocities in m/s, accelerations in m/s², time in s.
// Intermediates are 80-bit extended; results are rounded to double where stored.
#pragma once

namespace model {

constexpr int kSliderMin = -50;
constexpr int kSliderMax = 50;
// Parameter value per slider position. The y sliders stand vertically with
// their position growing downwards, so the sign change makes "up" positive.
constexpr double kStepPerPositionX = 0.1;
constexpr double kStepPerPositionY = -0.1;

// Time steps per tick for speed positions 0, 1, 2: single-precision literals
// widened, not the doubles nearest to them; the accumulated clock depends on it.
constexpr double kTimeStepSlow = 0.001f;
constexpr double kTimeStepNormal = 0.01f;
constexpr double kTimeStepFast = 0.1f;

// The six values the sliders set: m, m/s, m/s².
struct MotionParameters {
    double sx0 = 0, vx0 = 0, ax0 = 0;
    double sy0 = 0, vy0 = 0, ay0 = 0;
};

double paramFromPositionX(int position);
double paramFromPositionY(int position);

// The step for a speed position; any other position keeps the current one.
double timeStepForSpeed(int speedPosition, double currentDt);

// s0 + v0·t + ½·a0·t², evaluated as v0·t + s0 + ((0.5·a0)·t)·t.
double positionAt(double s0, double v0, double a0, double t);
// a0·t + v0.
double velocityAt(double v0, double a0, double t);
double advanceClock(double t, double dt);

}  // namespace model
