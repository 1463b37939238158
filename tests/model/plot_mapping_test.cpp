// Metre-to-pixel mapping, truncation and the centring rule.
#include "model/axis_ticks.h"
#include "model/motion.h"
#include "model/plot_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace model;

namespace {
// The designed layout: plot image at (104, 40), marker 20 × 20 at (439, 280).
constexpr int kPlotLeft = 104;
constexpr int kPlotTop = 40;
// The origin is relative to the plot image, not the window: 439 + 10 - 104 = 345 across and 280 +
// 10 - 40 = 250 down.
constexpr int kOriginX = 345;
constexpr int kOriginY = 250;
constexpr int kMarker = 20;
}  // namespace

TEST(PlotMapping, OriginIsTheMarkerCentre)
{
    // The same function serves both axes; only the marker's edge and the plot's edge change.
    EXPECT_EQ(OriginFromMarker(439, kMarker, kPlotLeft), kOriginX);
    EXPECT_EQ(OriginFromMarker(280, kMarker, kPlotTop), kOriginY);
}

TEST(PlotMapping, WorldToPlotPixelTruncatesTowardZero)
{
    // A metre is about 22.5 pixels. x = 5 gives 345 + 112.5 = 457.5, cut to 457, and x = -5 gives
    // 232.5, cut to 232. The fraction is dropped from the total, not from the offset alone.
    struct Row { const char* name; int px; int expected; };
    const Row rows[] = {
        {"x = 0", PlotPixelX(kOriginX, ScaledOffset(0.0)), 345},
        {"y = 0", PlotPixelY(kOriginY, ScaledOffset(0.0)), 250},
        {"x = 5", PlotPixelX(kOriginX, ScaledOffset(5.0)), 457},
        {"x = -5", PlotPixelX(kOriginX, ScaledOffset(-5.0)), 232},
        {"y = 10 in the tick", PlotPixelY(kOriginY, StoredOffset(10.0)), 25},
        {"negative total truncates up", PlotPixelX(kOriginX, ScaledOffset(-16.0)), -15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.px, r.expected);
    }
}

TEST(PlotMapping, CentringRuleOnWorkedPlaces)
{
    // Left is plot edge + origin + offset - half the size; Top subtracts the offset, as y grows
    // upwards. For sx0 at -37: 104 + 345 - 83.25 - 10 = 355.75, cut to 355. An odd width of 21
    // takes off 10, not 10.5. The label at -10 m would land on 214, but its extended offset is a
    // hair beyond -225, so it is cut to 213.
    struct Row { const char* name; int value; int expected; };
    const Row rows[] = {
        {"marker at origin, Left", CentredLeft(kPlotLeft, kOriginX, ScaledOffset(0.0), kMarker), 439},
        {"marker at origin, Top", CentredTop(kPlotTop, kOriginY, ScaledOffset(-0.0), kMarker), 280},
        {"overlay at origin, Left", CentredLeft(kPlotLeft, kOriginX, ScaledOffset(0.0), 300), 299},
        {"overlay at origin, Top", CentredTop(kPlotTop, kOriginY, ScaledOffset(0.0), 300), 140},
        {"sy0 top end", CentredTop(kPlotTop, kOriginY, ScaledOffset(ParamFromPositionY(-50)), kMarker), 167},
        {"sx0 at -37", CentredLeft(kPlotLeft, kOriginX, ScaledOffset(ParamFromPositionX(-37)), kMarker), 355},
        {"sx0 -0.4 carries a hair", CentredLeft(kPlotLeft, kOriginX, ScaledOffset(ParamFromPositionX(-4)), kMarker), 429},
        {"x label -10, width 20", CentredLeft(kPlotLeft, kOriginX, ScaledOffset(-10.0), 20), 213},
        {"y label 10, height 20", CentredTop(kPlotTop, kOriginY, ScaledOffset(10.0), 20), 54},
        {"x label 5, width 8", CentredLeft(kPlotLeft, kOriginX, ScaledOffset(5.0), 8), 557},
        {"odd width halves down", CentredLeft(kPlotLeft, kOriginX, ScaledOffset(0.0), 21), 439},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.value, r.expected);
    }
}

// The slider handler and Start place from the extended offset; the tick from
// the offset rounded to double. They disagree by one pixel for exactly three
// start values on each axis.
TEST(PlotMapping, TwoPlacementPathsDifferOnlyForThreeStartValues)
{
    // Holds the slider positions where the two paths part, so the test pins which ones they are
    // and not merely how many.
    std::set<int> differX, differY;
    for (int pos = kSliderMin; pos <= kSliderMax; ++pos) {
        const double sx0 = ParamFromPositionX(pos);
        const double sy0 = ParamFromPositionY(pos);
        // At t = 0 with no velocity or acceleration the position is the start value itself, so any
        // difference comes from the rounding of the offset.
        const double xs = StoredOffset(PositionAt(sx0, 0, 0, 0));
        const double ys = StoredOffset(PositionAt(sy0, 0, 0, 0));

        const int sliderLeft = CentredLeft(kPlotLeft, kOriginX, ScaledOffset(sx0), kMarker);
        const int tickLeft = CentredLeft(kPlotLeft, kOriginX, xs, kMarker);
        const int penX = PlotPixelX(kOriginX, ScaledOffset(sx0));
        const int trailX = PlotPixelX(kOriginX, xs);
        // Marker and trail must shift together; otherwise the trail's point would leave the
        // marker's centre on the first tick.
        EXPECT_EQ(tickLeft - sliderLeft, trailX - penX) << pos;
        if (tickLeft != sliderLeft) {
            // The extended offset falls just short of a whole pixel and is cut down, while
            // rounding to double reaches that pixel, so the tick's value is the larger.
            EXPECT_EQ(tickLeft - sliderLeft, 1) << pos;
            differX.insert(pos);
        }

        // On y the offset is subtracted, but the slider's sign is reversed as well, so the same
        // positions are affected.
        const int sliderTop = CentredTop(kPlotTop, kOriginY, ScaledOffset(sy0), kMarker);
        const int tickTop = CentredTop(kPlotTop, kOriginY, ys, kMarker);
        const int penY = PlotPixelY(kOriginY, ScaledOffset(sy0));
        const int trailY = PlotPixelY(kOriginY, ys);
        EXPECT_EQ(tickTop - sliderTop, trailY - penY) << pos;
        if (tickTop != sliderTop) {
            EXPECT_EQ(tickTop - sliderTop, 1) << pos;
            differY.insert(pos);
        }
    }
    // -2.0, -3.6, -4.0 m on x; +2.0, +3.6, +4.0 m on y (same slider positions).
    EXPECT_EQ(differX, (std::set<int>{-40, -36, -20}));
    EXPECT_EQ(differY, (std::set<int>{-40, -36, -20}));
    // 104 + 345 - 90 - 10 is 349. The extended offset lies a hair beyond -90 and gives 348; the
    // stored one is exactly -90 and gives 349.
    EXPECT_EQ(CentredLeft(kPlotLeft, kOriginX, ScaledOffset(-4.0), kMarker), 348);
    EXPECT_EQ(CentredLeft(kPlotLeft, kOriginX, StoredOffset(-4.0), kMarker), 349);
}

TEST(Truncation, TowardZeroAndSaturating)
{
    // Converting a floating value outside int's range is undefined in C++, so the ends are pinned:
    // beyond them the result is the nearest int, and a NaN becomes 0.
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Row { const char* name; long double v; int expected; };
    const Row rows[] = {
        {"positive", 2.9L, 2},
        {"negative", -2.9L, -2},
        {"just below the top", 2147483646.9L, 2147483646},
        {"half past the top", 2147483647.5L, kMax},
        {"far above", 1e30L, kMax},
        {"far below", -1e30L, kMin},
        {"just below the bottom", -2147483648.9L, kMin},
        {"infinity", std::numeric_limits<long double>::infinity(), kMax},
        {"minus infinity", -std::numeric_limits<long double>::infinity(), kMin},
        {"not a number", std::numeric_limits<long double>::quiet_NaN(), 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(TruncToInt(model::Extended(r.v)), r.expected);
    }
}

TEST(Truncation, PlacementsOfHugeOffsetsSaturate)
{
    // Half the size has to come off before the value is limited: taken off afterwards, Left would
    // be 150 below the maximum. Top goes to the minimum for the same large offset because y is
    // subtracted.
    EXPECT_EQ(CentredLeft(kPlotLeft, kOriginX, ScaledOffset(1e300), 300), std::numeric_limits<int>::max());
    EXPECT_EQ(CentredTop(kPlotTop, kOriginY, ScaledOffset(1e300), 300), std::numeric_limits<int>::min());
    EXPECT_EQ(PlotPixelY(kOriginY, ScaledOffset(-1e300)), std::numeric_limits<int>::max());
}

TEST(AxisTicks, NineLabelsFromTheIndexRule)
{
    struct Row { int index; Axis axis; int value; const char* text; };
    // Index 0 is the one label both axes share. The order is not symmetric: x positive, y
    // positive, y negative, then x negative, each with 5 before 10.
    const Row rows[] = {
        {0, Axis::Origin, 0, "0"}, {1, Axis::X, 5, "5"},   {2, Axis::X, 10, "10"},
        {3, Axis::Y, 5, "5"},      {4, Axis::Y, 10, "10"}, {5, Axis::Y, -5, "-5"},
        {6, Axis::Y, -10, "-10"},  {7, Axis::X, -5, "-5"}, {8, Axis::X, -10, "-10"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        const AxisTick tick = TickForIndex(r.index);
        EXPECT_EQ(tick.axis, r.axis);
        EXPECT_EQ(tick.value, r.value);
        EXPECT_EQ(tick.text, r.text);
    }
}
