// The graphs' scales and what a screen reader says of them: round axes
// around the values of the flights shown, far values and single ones
// included, and the ranges in words.
#include "model/graph_scale.h"
#include "model/run.h"
#include "tests/support/flown_run.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

Extent extentOf(std::initializer_list<double> values)
{
    Extent e;
    for (double v : values)
        e.include(v);
    return e;
}

}  // namespace

TEST(GraphScale, RoundAxesAroundTheValues)
{
    struct Case { const char* name; Extent values; double from, to, step; int decimals; };
    const Case cases[] = {
        {"up to 2.5 m", extentOf({0, 2.5}), 0, 2.5, 0.5, 1},
        {"below zero too", extentOf({-1.2, 2.5}), -2, 3, 1, 0},
        {"a clock a hair under a second", extentOf({0, 0.9999999776482582}), 0, 1, 0.2, 1},
        {"a clock a hair over two seconds", extentOf({0, 2.0000000298023224}), 0, 2, 0.5, 1},
        {"far off the plot", extentOf({-3, 10000}), -2000, 10000, 2000, 0},
        {"a steady 1.5 m/s", extentOf({1.5, 1.5}), 0.5, 2.5, 0.5, 1},
        {"at rest", extentOf({0}), -1, 1, 0.5, 1},
        {"a steady 10⁴ m", extentOf({1e4}), 9000, 11000, 500, 0},
        {"no values yet", Extent{}, 0, 1, 0.2, 1},
        {"small and negative", extentOf({-0.03, -0.011}), -0.03, -0.01, 0.005, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AxisScale s = roundScale(c.values);
        EXPECT_NEAR(s.from, c.from, 1e-9);
        EXPECT_NEAR(s.to, c.to, 1e-9);
        EXPECT_NEAR(s.step, c.step, 1e-9);
        EXPECT_EQ(s.decimals, c.decimals);
        EXPECT_GE(s.tickCount(), 3);
        EXPECT_LE(s.tickCount(), 11);
        EXPECT_NEAR(s.tick(s.tickCount() - 1), s.to, 1e-9);
        if (!c.values.empty) {
            EXPECT_LE(s.from, c.values.min + s.step * 1e-6);
            EXPECT_GE(s.to, c.values.max - s.step * 1e-6);
        }
    }
}

// Thrown up at 5 m/s, falling back at 5 m/s², two seconds at speed 2: the
// extents of every tick, in numbers as a screen reader hears them.
TEST(GraphScale, ExtentsAndTheirDescriptions)
{
    const model::Run run = flown({{Parameter::VY0, -50}, {Parameter::AY0, 50}}, 2, 21);
    const GraphExtents y = graphExtents(run.flights(), GraphQuantity::Y);
    EXPECT_NEAR(y.value.max, 2.5, 1e-9);
    EXPECT_NEAR(y.t.max, 2.0, 1e-6);
    EXPECT_EQ(spokenNumber(y.t.max, U','), "2");
    EXPECT_EQ(spokenNumber(y.value.max, U','), "2,5");
    const GraphExtents vy = graphExtents(run.flights(), GraphQuantity::VY);
    EXPECT_EQ(spokenNumber(vy.value.min, U'.') + " " + spokenNumber(vy.value.max, U'.'), "\u22125 5");
    EXPECT_TRUE(GraphExtents{}.t.empty && GraphExtents{}.value.empty);

    struct Spoken { double v; const char* text; };
    for (const Spoken& n : {Spoken{-1.2, "\u22121,2"}, Spoken{2.05, "2,05"}, Spoken{10, "10"}, Spoken{-0.001, "0"},
                            Spoken{12345.678, "12345,68"}})
        EXPECT_EQ(spokenNumber(n.v, U','), n.text) << n.v;
    // A scale's numbers at its step's decimals.
    EXPECT_EQ(spokenNumber(0.035, U'.', 3), "0.035");
    EXPECT_EQ(spokenNumber(-2.5, U'.', 1), "\u22122.5");
    EXPECT_EQ(spokenNumber(10000, U',', 0), "10000");
    EXPECT_EQ(spokenNumber(2.0000001, U',', 1), "2");
}

// A scale's end too wide for its digits, as physics writes it: the
// locale's separator, a real minus, superscript digits, no trailing zeros.
TEST(GraphScale, PowersOfTen)
{
    struct Case { double v; char32_t separator; int significant; const char* text; };
    const Case cases[] = {
        {1.9e10, U',', 15, "1,9\u00B710\u00B9\u2070"},
        {-3e8, U'.', 15, "\u22123\u00B710\u2078"},
        {300'000'000, U',', 15, "3\u00B710\u2078"},
        {12'000'000, U'.', 15, "1.2\u00B710\u2077"},
        {18'662'832'005, U',', 2, "1,9\u00B710\u00B9\u2070"},
        {-1.5e-5, U',', 15, "\u22121,5\u00B710\u207B\u2075"},
        {4.56e123, U'.', 3, "4.56\u00B710\u00B9\u00B2\u00B3"},
        {0, U',', 15, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(powerOfTenNumber(c.v, c.separator, c.significant), c.text) << c.v;
}
