// The plot's edge: which pixels are on the plot, and a flight's ticks that
// leave it and come back, each told once.
#include "view/plot_edge.h"

#include <gtest/gtest.h>

#include <vector>

using namespace model;
using namespace view;

namespace {

constexpr int kWidth = 690;   // px, the plot's
constexpr int kHeight = 500;  // px

}  // namespace

TEST(PlotEdge, PixelsOnThePlot)
{
    struct Row { const char* name; PixelPoint p; bool on; };
    const Row rows[] = {
        {"top left corner", {0, 0}, true},
        {"bottom right corner", {kWidth - 1, kHeight - 1}, true},
        {"left of it", {-1, 200}, false},
        {"right of it", {kWidth, 200}, false},
        {"above it", {300, -1}, false},
        {"below it", {300, kHeight}, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(onPlot(r.p, kWidth, kHeight), r.on) << r.name;
}

// Out at the first tick off the plot, not again while it stays out, back
// at the first tick on it, and out once more.
TEST(PlotEdge, CrossingsToldOnce)
{
    const std::vector<PixelPoint> ticks = {{688, 10}, {689, 10}, {690, 10}, {700, 10}, {689, 10}, {300, 10},
                                           {300, -1}};
    const std::vector<EdgeCrossing> expected = {EdgeCrossing::None, EdgeCrossing::None, EdgeCrossing::Left,
                                                EdgeCrossing::None, EdgeCrossing::Back, EdgeCrossing::None,
                                                EdgeCrossing::Left};
    PlotEdge edge;
    std::vector<EdgeCrossing> told;
    for (PixelPoint p : ticks)
        told.push_back(edge.feed(p, kWidth, kHeight));
    EXPECT_EQ(told, expected);
}

// A new flight starts on the plot, whatever the last one did.
TEST(PlotEdge, RestartedOnThePlot)
{
    PlotEdge edge;
    EXPECT_EQ(edge.feed({-5, 10}, kWidth, kHeight), EdgeCrossing::Left);
    edge.restart();
    EXPECT_EQ(edge.feed({10, 10}, kWidth, kHeight), EdgeCrossing::None);
    EXPECT_EQ(edge.feed({-5, 10}, kWidth, kHeight), EdgeCrossing::Left);
}
