// Motion parameters, time steps, position and velocity formulas, the clock.
#include "model/motion.h"
#include "model/numeric.h"
#include "model/vector2d.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace model;

namespace {

// Starts at zero and adds dt once per tick through advanceClock, as a run does. Zero ticks give 0.
double RunClock(double dt, int ticks)
{
    double t = 0;
    for (int i = 0; i < ticks; ++i)
        t = advanceClock(t, dt);
    return t;
}

}  // namespace

TEST(SliderParameter, EndsAndSignsPerAxis)
{
    struct Row { int position; double x; double y; };
    // One position is a tenth of a unit, and y takes the opposite sign. The comparison is exact,
    // so 3 must give the product 3 × 0.1 with its rounding.
    const Row rows[] = {
        {-50, -5.0, 5.0},   // top end of a vertical slider is +5
        {50, 5.0, -5.0},
        {-37, -3.7, 3.7},
        {1, 0.1, -0.1},
        {3, 0.30000000000000004, -0.30000000000000004},  // the double nearest 0.1, not 0.1
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.position);
        EXPECT_EQ(paramFromPositionX(r.position), r.x);
        EXPECT_EQ(paramFromPositionY(r.position), r.y);
    }
}

TEST(SliderParameter, ZeroIsNegativeZeroOnY)
{
    // -0.0 == 0.0 holds, so only signbit can tell the two zeros apart; the last check shows that
    // the sign does no harm in comparisons.
    EXPECT_FALSE(std::signbit(paramFromPositionX(0)));
    EXPECT_TRUE(std::signbit(paramFromPositionY(0)));
    EXPECT_EQ(paramFromPositionY(0), 0.0);
}

TEST(TimeStep, WidenedSinglePrecisionPerSpeedOtherwiseUnchanged)
{
    // The current step passed in is 0.5, which no speed yields, so a kept step can't be mistaken
    // for a chosen one.
    struct Row { int speed; double expected; };
    const Row rows[] = {
        {0, 0.0010000000474974513},
        {1, 0.009999999776482582},
        {2, 0.10000000149011612},
        {3, 0.5},   // unknown position keeps the current step
        {-1, 0.5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.speed);
        EXPECT_EQ(timeStepForSpeed(r.speed, 0.5), r.expected);
    }
    // Catches a step written as the double 0.01, which would change every clock value after it.
    EXPECT_NE(timeStepForSpeed(1, 0.5), 0.01);
}

TEST(Clock, HundredTicksAtSpeedOneAndTheXTheyGive)
{
    // A hundred steps of 0.009999999776482582 stay just under one second, and x = 2t inherits the
    // shortfall.
    const double t = RunClock(timeStepForSpeed(1, 0), 100);
    EXPECT_EQ(t, 0.9999999776482582);
    EXPECT_EQ(positionAt(0.0, 2.0, 0.0, t), 1.9999999552965164);
}

TEST(Clock, TenTicksAtSpeedTwo)
{
    EXPECT_EQ(RunClock(timeStepForSpeed(2, 0), 10), 1.0000000149011612);
}

TEST(Position, SimpleMotions)
{
    // s0 + v0·t + a0·t²/2 with inputs that binary holds exactly, so equality is fair: -1 + 4 ×
    // 0.25 / 2 = -0.5.
    struct Row { const char* name; double s0, v0, a0, t, expected; };
    const Row rows[] = {
        {"at rest at origin", 0, 0, 0, 123.25, 0},
        {"at rest elsewhere", 1.0, 0, 0, 7.5, 1.0},
        {"uniform", 0.5, 2.0, 0, 1.5, 3.5},
        {"peak of a throw", 0, 5.0, -5.0, 1.0, 2.5},
        {"back at the ground", 0, 5.0, -5.0, 2.0, 0.0},
        {"from rest, accelerated", -1.0, 0, 4.0, 0.5, -0.5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(positionAt(r.s0, r.v0, r.a0, r.t), r.expected);
    }
}

TEST(Position, ExtendedIntermediatesNotDoubles)
{
    // sx0 = vx0 = -5, ax0 = -4, the 20th tick at speed 1. Evaluated in doubles
    // the result would be -6.0221999755382534.
    const double t = RunClock(timeStepForSpeed(1, 0), 19);
    // The first tick is at t = 0, so the 20th comes after 19 steps. The position below differs
    // from the all-double result only in its last bit.
    EXPECT_EQ(t, 0.18999999575316906);
    EXPECT_EQ(positionAt(-5.0, -5.0, -4.0, t), -6.0221999755382543);
}

TEST(Velocity, ChangesSignAtThePeak)
{
    EXPECT_EQ(velocityAt(5.0, -5.0, 1.0), 0.0);
    EXPECT_GT(velocityAt(5.0, -5.0, 0.99), 0.0);
    EXPECT_LT(velocityAt(5.0, -5.0, 1.01), 0.0);
    EXPECT_EQ(velocityAt(0.0, 0.0, 50.0), 0.0);
}

TEST(Vector2D, LengthAndScaling)
{
    // The 3-4-5 triangle and the factor 11.25 are exact in binary, so no tolerance is needed.
    EXPECT_EQ(TVector2D().Length(), 0.0);
    EXPECT_EQ(TVector2D(3, 4).Length(), 5.0);
    const TVector2D v = TVector2D(-3, 4) * 11.25;
    EXPECT_EQ(v.x, -33.75);
    EXPECT_EQ(v.y, 45.0);
}

TEST(AbsoluteValue, Magnitudes)
{
    EXPECT_EQ(absValue(-2.5), 2.5);
    EXPECT_EQ(absValue(2.5), 2.5);
    EXPECT_EQ(absValue(-1000.0), 1000.0);
    // The smallest subnormal double must keep its magnitude and not be flushed to zero.
    EXPECT_EQ(absValue(-4.9406564584124654e-324), 4.9406564584124654e-324);
}
