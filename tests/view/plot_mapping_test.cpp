// Metre-to-pixel mapping, truncation and the centring rule.
#include "model/axis_ticks.h"
#include "model/motion.h"
#include "view/plot_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace model;
using namespace view;

namespace {
// The designed layout: plot image at (104, 40), marker 20 × 20 at (439, 280).
constexpr int kPlotLeft = 104;
constexpr int kPlotTop = 40;
constexpr int kOriginX = 345;
constexpr int kOriginY = 250;
constexpr int kMarker = 20;
}  // namespace

// The marker's place is in window pixels and the origin in plot pixels: 439 + 20/2 − 104 = 345 and
// 280 + 20/2 − 40 = 250.
TEST(PlotMapping, OriginIsTheMarkerCentre)
{
    EXPECT_EQ(originFromMarker(439, kMarker, kPlotLeft), kOriginX);
    EXPECT_EQ(originFromMarker(280, kMarker, kPlotTop), kOriginY);
}

// A metre is about 22.5 px, so x = 5 gives 345 + 112.5 = 457.5, cut to 457. World y grows upwards
// and is subtracted: 250 − 225 = 25. The -16 row lands a hair below -15, where rounding down would
// give -16.
TEST(PlotMapping, WorldToPlotPixelTruncatesTowardZero)
{
    struct Row { const char* name; int px; int expected; };
    const Row rows[] = {
        {"x = 0", plotPixelX(kOriginX, scaledOffset(0.0)), 345},
        {"y = 0", plotPixelY(kOriginY, scaledOffset(0.0)), 250},
        {"x = 5", plotPixelX(kOriginX, scaledOffset(5.0)), 457},
        {"x = -5", plotPixelX(kOriginX, scaledOffset(-5.0)), 232},
        {"y = 10 in the tick", plotPixelY(kOriginY, storedOffset(10.0)), 25},
        {"negative total truncates up", plotPixelX(kOriginX, scaledOffset(-16.0)), -15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.px, r.expected);
    }
}

// The place is image edge + origin + offset − half the size, truncated once at the end: for sx0 at
// -37, 104 + 345 − 83.25 − 10 = 355.75 gives 355. The extended offset is a hair larger than the
// round figure, so label -10 gives 213, not 214. Half of an odd size is cut first: 21 counts as
// 10, and 439 stays 439.
TEST(PlotMapping, CentringRuleOnWorkedPlaces)
{
    struct Row { const char* name; int value; int expected; };
    const Row rows[] = {
        {"marker at origin, Left", centredLeft(kPlotLeft, kOriginX, scaledOffset(0.0), kMarker), 439},
        {"marker at origin, Top", centredTop(kPlotTop, kOriginY, scaledOffset(-0.0), kMarker), 280},
        {"overlay at origin, Left", centredLeft(kPlotLeft, kOriginX, scaledOffset(0.0), 300), 299},
        {"overlay at origin, Top", centredTop(kPlotTop, kOriginY, scaledOffset(0.0), 300), 140},
        {"sy0 top end", centredTop(kPlotTop, kOriginY, scaledOffset(paramFromPositionY(-50)), kMarker), 167},
        {"sx0 at -37", centredLeft(kPlotLeft, kOriginX, scaledOffset(paramFromPositionX(-37)), kMarker), 355},
        {"sx0 -0.4 carries a hair", centredLeft(kPlotLeft, kOriginX, scaledOffset(paramFromPositionX(-4)), kMarker), 429},
        {"x label -10, width 20", centredLeft(kPlotLeft, kOriginX, scaledOffset(-10.0), 20), 213},
        {"y label 10, height 20", centredTop(kPlotTop, kOriginY, scaledOffset(10.0), 20), 54},
        {"x label 5, width 8", centredLeft(kPlotLeft, kOriginX, scaledOffset(5.0), 8), 557},
        {"odd width halves down", centredLeft(kPlotLeft, kOriginX, scaledOffset(0.0), 21), 439},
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
    std::set<int> differX, differY;
    for (int pos = kSliderMin; pos <= kSliderMax; ++pos) {
        const double sx0 = paramFromPositionX(pos);
        const double sy0 = paramFromPositionY(pos);
        // With the other arguments zero the position is the start value itself, so only the
        // rounding of the offset to double can part the two paths.
        const double xs = storedOffset(positionAt(sx0, 0, 0, 0));
        const double ys = storedOffset(positionAt(sy0, 0, 0, 0));

        const int sliderLeft = centredLeft(kPlotLeft, kOriginX, scaledOffset(sx0), kMarker);
        const int tickLeft = centredLeft(kPlotLeft, kOriginX, xs, kMarker);
        const int penX = plotPixelX(kOriginX, scaledOffset(sx0));
        const int trailX = plotPixelX(kOriginX, xs);
        // Marker and trail must shift together on each path, or the line would no longer run
        // through the marker's centre.
        EXPECT_EQ(tickLeft - sliderLeft, trailX - penX) << pos;
        if (tickLeft != sliderLeft) {
            // The rounded offset lands on the whole pixel, while the extended one falls just short
            // of it and is cut to the pixel before. The tick is therefore the one further right,
            // or further down on y.
            EXPECT_EQ(tickLeft - sliderLeft, 1) << pos;
            differX.insert(pos);
        }

        const int sliderTop = centredTop(kPlotTop, kOriginY, scaledOffset(sy0), kMarker);
        const int tickTop = centredTop(kPlotTop, kOriginY, ys, kMarker);
        const int penY = plotPixelY(kOriginY, scaledOffset(sy0));
        const int trailY = plotPixelY(kOriginY, ys);
        EXPECT_EQ(tickTop - sliderTop, trailY - penY) << pos;
        if (tickTop != sliderTop) {
            EXPECT_EQ(tickTop - sliderTop, 1) << pos;
            differY.insert(pos);
        }
    }
    // -2.0, -3.6, -4.0 m on x; +2.0, +3.6, +4.0 m on y (same slider positions).
    EXPECT_EQ(differX, (std::set<int>{-40, -36, -20}));
    EXPECT_EQ(differY, (std::set<int>{-40, -36, -20}));
    // 104 + 345 − 90 − 10 is 349 with the rounded offset; the extended offset is a hair beyond -90
    // and leaves 348.
    EXPECT_EQ(centredLeft(kPlotLeft, kOriginX, scaledOffset(-4.0), kMarker), 348);
    EXPECT_EQ(centredLeft(kPlotLeft, kOriginX, storedOffset(-4.0), kMarker), 349);
}

// Converting an out-of-range or NaN floating value to int is undefined in C++, so these cases have
// to be settled before the conversion. NaN becomes 0, and values beyond either end become that
// end.
TEST(Truncation, TowardZeroAndSaturating)
{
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
        EXPECT_EQ(truncToInt(model::Extended(r.v)), r.expected);
    }
}

// The y offset is subtracted, so a huge positive one ends at the smallest int and a huge negative
// one at the largest. Clamping has to come after the whole sum: adding 104 + 345 − 150 to an
// offset already clamped to the largest int would overflow.
TEST(Truncation, PlacementsOfHugeOffsetsSaturate)
{
    EXPECT_EQ(centredLeft(kPlotLeft, kOriginX, scaledOffset(1e300), 300), std::numeric_limits<int>::max());
    EXPECT_EQ(centredTop(kPlotTop, kOriginY, scaledOffset(1e300), 300), std::numeric_limits<int>::min());
    EXPECT_EQ(plotPixelY(kOriginY, scaledOffset(-1e300)), std::numeric_limits<int>::max());
}

// The origin has one label shared by both axes. The order is not symmetric: x goes up, then y up,
// y down, and x down last.
TEST(AxisTicks, NineLabelsFromTheIndexRule)
{
    struct Row { int index; Axis axis; int value; const char* text; };
    const Row rows[] = {
        {0, Axis::Origin, 0, "0"}, {1, Axis::X, 5, "5"},   {2, Axis::X, 10, "10"},
        {3, Axis::Y, 5, "5"},      {4, Axis::Y, 10, "10"}, {5, Axis::Y, -5, "-5"},
        {6, Axis::Y, -10, "-10"},  {7, Axis::X, -5, "-5"}, {8, Axis::X, -10, "-10"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        const AxisTick tick = tickForIndex(r.index);
        EXPECT_EQ(tick.axis, r.axis);
        EXPECT_EQ(tick.value, r.value);
        EXPECT_EQ(tick.text, r.text);
    }
}
