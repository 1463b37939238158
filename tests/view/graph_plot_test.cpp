// The graphs' lines in pixels: a uniform motion is a straight line, the top
// of a throw lies at the tick the model gives, and a long flight is a line
// of few points.
#include "view/graph_plot.h"

#include "model/run.h"
#include "tests/support/flown_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace model;
using view::GraphBox;
using view::GraphScales;

namespace {

const GraphBox kBox{10, 5, 200, 120};

GraphScales scalesOf(const Run& run, GraphQuantity q)
{
    const GraphExtents e = graphExtents(run.flights(), q);
    return {roundScale(e.t), roundScale(e.value)};
}

}  // namespace

TEST(GraphPlot, ScalesEndsOnTheBoxEdges)
{
    const GraphScales s{{0, 2, 0.5, 1}, {-1, 3, 1, 0}};
    EXPECT_EQ(view::graphPoint(kBox, s, 0, -1), (PixelPoint{10, 124}));
    EXPECT_EQ(view::graphPoint(kBox, s, 2, 3), (PixelPoint{209, 5}));
    EXPECT_EQ(view::graphPoint(kBox, s, 1, 1), (PixelPoint{110, 64}));  // halves round up the screen
}

// x(t) of 1.5 m/s along x, no acceleration: every point within a pixel of
// the straight line its exact values make in the box.
TEST(GraphPlot, UniformMotionIsStraight)
{
    model::Run run;
    run.setParameter(Parameter::SX0, -50);
    run.setParameter(Parameter::VX0, 15);
    run.start();
    BodyState first = run.tick(), last;
    for (int i = 1; i < 300; ++i)
        last = run.tick();
    const GraphScales s = scalesOf(run, GraphQuantity::X);
    const std::vector<PixelPoint> line = view::graphLine(run.flights().back(), GraphQuantity::X, kBox, s);
    ASSERT_GE(line.size(), 100u);
    // The box's edges hold the scales' ends.
    auto exact = [&](const BodyState& b) {
        const double across = (b.t - s.t.from) / (s.t.to - s.t.from);
        const double up = (b.x - s.value.from) / (s.value.to - s.value.from);
        return std::pair{kBox.left + across * (kBox.width - 1), kBox.top + kBox.height - 1 - up * (kBox.height - 1)};
    };
    const auto [ax, ay] = exact(first);
    const auto [bx, by] = exact(last);
    for (const PixelPoint& p : line) {
        const double distance =
            std::fabs((bx - ax) * (ay - p.y) - (ax - p.x) * (by - ay)) / std::hypot(bx - ax, by - ay);
        EXPECT_LE(distance, 1.0) << p.x << "," << p.y;
    }
}

// y(t) of a throw: the highest row holds the tick where vy turns, and an
// hour at speed 2 makes no more points than the box has pixels to show.
TEST(GraphPlot, TopOfAThrowAndALongFlight)
{
    model::Run run;
    run.setParameter(Parameter::VY0, -50);
    run.setParameter(Parameter::AY0, 50);
    run.setSpeed(1);
    run.start();
    double topTime = 0, topY = -1;
    for (int i = 0; i < 200; ++i) {
        const BodyState s = run.tick();
        if (s.y > topY)
            topY = s.y, topTime = s.t;
    }
    const GraphScales scales = scalesOf(run, GraphQuantity::Y);
    const std::vector<PixelPoint> line = view::graphLine(run.flights().back(), GraphQuantity::Y, kBox, scales);
    const PixelPoint highest = *std::min_element(line.begin(), line.end(), [](PixelPoint p, PixelPoint q) {
        return p.y < q.y;
    });
    const PixelPoint top = view::graphPoint(kBox, scales, topTime, topY);
    EXPECT_EQ(highest.y, top.y);
    EXPECT_NE(std::find(line.begin(), line.end(), top), line.end());
    EXPECT_NEAR(topTime, 1.0, 0.011);

    const model::Run hour = flown({{Parameter::VX0, 1}}, 2, 36000);
    const std::vector<PixelPoint> longLine =
        view::graphLine(hour.flights().back(), GraphQuantity::X, kBox, scalesOf(hour, GraphQuantity::X));
    EXPECT_LE(longLine.size(), static_cast<std::size_t>(kBox.width + kBox.height));
    EXPECT_EQ(longLine.front(), (PixelPoint{kBox.left, kBox.top + kBox.height - 1}));
}

// An axis numbered at the finest round step whose numbers leave a number's
// room free between each two: finer than the scale's step where the axis is
// long, coarser where it is short, none but the ends where even the
// coarsest leaves no room; the multiples lie within the scale's ends.
TEST(GraphPlot, NumberedAtTheFinestRoundStepThatLeavesRoom)
{
    struct Case {
        AxisScale scale;
        int pixels, extent;  // px: the axis, a number along it
        double step, from, to;  // 0: none
        int decimals;
    };
    const Case cases[] = {
        {{0, 2, 0.5, 1}, 456, 17, 0.2, 0, 2, 1},    // 45 px apart; 0.1 would be 23
        {{0, 2, 0.5, 1}, 296, 17, 0.5, 0, 2, 1},
        {{0, 10, 2, 0}, 134, 13, 5, 0, 10, 0},      // 2 would be 27 px apart, under 2 × 13 + 4
        {{-6, 4, 2, 0}, 134, 13, 5, -5, 0, 0},
        {{0, 10, 2, 0}, 35, 13, 0, 0, 0, 0},        // 10 is the whole axis
        {{0, 0.03, 0.01, 2}, 300, 20, 0.005, 0, 0.03, 3},
        {{0, 500000, 100000, 0}, 134, 13, 200000, 0, 400000, 0},
    };
    for (const Case& c : cases) {
        const std::optional<AxisScale> steps =
            view::numberedSteps(c.scale, c.pixels, 4, [&](const AxisScale&) { return c.extent; });
        if (c.step == 0) {
            EXPECT_FALSE(steps) << c.scale.to << " over " << c.pixels;
            continue;
        }
        ASSERT_TRUE(steps) << c.scale.to << " over " << c.pixels;
        EXPECT_DOUBLE_EQ(steps->step, c.step);
        EXPECT_NEAR(steps->from, c.from, 1e-12);
        EXPECT_NEAR(steps->to, c.to, 1e-12);
        EXPECT_EQ(steps->decimals, c.decimals);
    }
}
