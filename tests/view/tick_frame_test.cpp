// One tick's frame against the worked numbers: the clock after 100 ticks, the
// first-tick pixel steps, and the arrow tips of the worked velocities.
#include "model/motion.h"
#include "view/plot_mapping.h"
#include "view/tick_frame.h"

#include <gtest/gtest.h>

using namespace model;
using namespace view;

namespace {

constexpr PixelPoint kOrigin{345, 250};   // the plot's centre
constexpr PixelPoint kCentre{150, 150};   // the overlay's centre

}  // namespace

TEST(TickFrame, PositionAfterAHundredTicks)
{
    MotionParameters p;
    p.vx0 = 2.0;
    double t = 0;
    for (int i = 0; i < 100; ++i)
        t = advanceClock(t, kTimeStepNormal);
    const BodyState s = stateAt(p, t);
    EXPECT_EQ(s.x, 1.9999999552965164);
    EXPECT_EQ(s.y, 0.0);
    EXPECT_EQ(frameFor(s, kOrigin, kCentre).trail, (PixelPoint{345 + 44, 250}));  // 44.99999899 px, truncated
}

// At t = 0 the tick's trail point is the start point, except where the offset
// held as a double lands one pixel beside the extended one that Start used.
TEST(TickFrame, FirstTickAgainstTheStartPoint)
{
    struct Row { const char* name; double sx0, sy0; int dx, dy; };
    const Row rows[] = {
        {"x -4.0 steps right", -4.0, 0, 1, 0},
        {"x -3.6 steps right", -3.6, 0, 1, 0},
        {"x -2.0 steps right", -2.0, 0, 1, 0},
        {"y 4.0 steps down", 0, 4.0, 0, 1},
        {"x -3.0 stays", -3.0, 0, 0, 0},
        {"x -0.4 stays", -0.4, 0, 0, 0},
        {"origin stays", 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const TickFrame f = frameFor(stateAt({r.sx0, 0, 0, r.sy0, 0, 0}, 0), kOrigin, kCentre);
        const PixelPoint start{plotPixelX(kOrigin.x, scaledOffset(r.sx0)), plotPixelY(kOrigin.y, scaledOffset(r.sy0))};
        EXPECT_EQ(f.trail.x - start.x, r.dx);
        EXPECT_EQ(f.trail.y - start.y, r.dy);
    }
}

TEST(TickFrame, ArrowTipsOfWorkedVelocities)
{
    struct Row { const char* name; double vx0, vy0; PixelPoint velocity, horizontal, vertical; };
    const Row rows[] = {
        {"2 m/s to the right", 2, 0, {172, 150}, {172, 150}, {150, 150}},
        {"(-3, 4) m/s", -3, 4, {116, 105}, {116, 150}, {150, 105}},
        {"at rest", 0, 0, {150, 150}, {150, 150}, {150, 150}},
        // Under one pixel: leftward and upward reach the next pixel, the others do not.
        {"tiny left and up", -0.05, 0.05, {149, 149}, {149, 150}, {150, 149}},
        {"tiny right and down", 0.05, -0.05, {150, 150}, {150, 150}, {150, 150}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const TickFrame f = frameFor(stateAt({0, r.vx0, 0, 0, r.vy0, 0}, 0), kOrigin, kCentre);
        EXPECT_EQ(f.velocityTip, r.velocity);
        EXPECT_EQ(f.horizontalTip, r.horizontal);
        EXPECT_EQ(f.verticalTip, r.vertical);
    }
}

TEST(TickFrame, VelocityGrowsWithAcceleration)
{
    MotionParameters p;
    p.vy0 = 5.0;
    p.ay0 = -5.0;
    EXPECT_EQ(stateAt(p, 1.0).vy, 0.0);
    EXPECT_EQ(stateAt(p, 1.0).y, 2.5);
    EXPECT_EQ(stateAt(p, 2.0).vy, -5.0);
}
