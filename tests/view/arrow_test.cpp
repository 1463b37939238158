// Arrow geometry and the drawing state the arrow leaves behind.
#include "view/arrow.h"
#include "model/colours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace model;
using namespace view;

namespace {

// Keeps the drawing state and a log of the drawing operations.
class RecordingSurface : public Surface {
public:
    void setPenColour(Colour c) override { penColour = c; }
    void setPenWidth(int w) override { penWidth = w; }
    void setPenStyle(PenStyle s) override { penStyle = s; }
    void setBrushColour(Colour c) override { brushColour = c; }
    void moveTo(PixelPoint p) override { pen = p; }
    void lineTo(PixelPoint p) override
    {
        // Style and width are copied in at the moment of the stroke, so pen changes made
        // afterwards do not alter the log. The pen then moves to the end point, and a further
        // lineTo would start there.
        lines.push_back({pen, p, penStyle, penWidth});
        pen = p;
    }
    void fillRect(int, int, int, int) override {}
    void drawEllipse(int, int, int, int) override {}
    void fillPolygon(const PixelPoint* points, int count) override
    {
        // The points are copied because the pointer is only known to be good during the call.
        // Brush and pen style are stored as they stand at the fill.
        polygons.push_back({std::vector<PixelPoint>(points, points + count), brushColour, penStyle});
    }

    struct Line { PixelPoint from, to; PenStyle style; int width; };
    struct Polygon { std::vector<PixelPoint> points; Colour brush; PenStyle penStyle; };

    // The starting state differs from what an arrow leaves (width 1 against 2, white brush against
    // black), so a test can tell a value that was set from one left alone.
    Colour penColour = kRed;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    Colour brushColour = kWhite;
    PixelPoint pen;
    std::vector<Line> lines;
    std::vector<Polygon> polygons;
};

}  // namespace

// The low value matters to the head: cos(2π/3)·8 falls just short of -4 and truncates to -3.
// Comparison is exact, so respelling a constant can fail here.
TEST(ArrowConstants, ThirdsOfPiAreOneUlpBelowTheNearestDoubles)
{
    EXPECT_EQ(kTwoThirdsPi, 2.0943951023931953);
    EXPECT_EQ(kFourThirdsPi, 4.1887902047863905);
    EXPECT_EQ(std::nextafter(kTwoThirdsPi, 4.0), 2.0943951023931957);
    EXPECT_EQ(std::nextafter(kFourThirdsPi, 5.0), 4.188790204786391);
}

// Pixel y grows downwards, so the angle grows clockwise on the screen, and up is 3π/2 rather than
// -π/2. The expected doubles are matched to the last bit.
TEST(ArrowAngle, Quadrants)
{
    const PixelPoint c{150, 150};
    struct Row { const char* name; PixelPoint to; double expected; };
    const Row rows[] = {
        {"right", {200, 150}, 0.0},
        {"down the screen", {150, 200}, 1.5707963267948966},
        {"left", {100, 150}, 3.141592653589793},
        // Worked by hand from the decimal values of the double constants.
        {"up the screen", {150, 100}, 4.71238898038469},       // π + π/2
        {"down-left diagonal", {100, 200}, 2.356194490192345},  // π − π/4
        {"up-right diagonal", {200, 100}, 5.497787143782138},   // 2π − π/4
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(arrowAngle(c, r.to), r.expected);
    }
}

// The tip lies 8 px beyond the end point, 200 + 8 = 208, and the other two vertices are turned by
// 2π/3 and 4π/3. Offsets are truncated one by one: sin(2π/3)·8 ≈ 6.93 gives 6, hence 150 + 6 =
// 156.
TEST(ArrowHead, WorkedVertices)
{
    struct Row { const char* name; PixelPoint from, to; std::array<PixelPoint, 3> head; };
    const Row rows[] = {
        // cos(2π/3)·8 = -3.9999999999999982 → -3, cos(4π/3)·8 = -4.0000000000000036 → -4.
        {"rightwards, not symmetric", {150, 150}, {200, 150}, {{{208, 150}, {197, 156}, {196, 144}}}},
        {"straight up", {150, 150}, {150, 100}, {{{150, 92}, {156, 103}, {144, 103}}}},
        {"one pixel long, full head", {150, 150}, {151, 150}, {{{159, 150}, {148, 156}, {147, 144}}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(arrowHead(r.from, r.to), r.head);
    }
}

TEST(DrawArrow, ShaftThenHeadWithoutOutline)
{
    RecordingSurface s;
    s.setPenColour(kBlue);
    DrawArrow(s, {150, 150}, {200, 150});

    ASSERT_EQ(s.lines.size(), 1u);
    EXPECT_EQ(s.lines[0].from, (PixelPoint{150, 150}));
    EXPECT_EQ(s.lines[0].to, (PixelPoint{200, 150}));
    EXPECT_EQ(s.lines[0].style, PenStyle::Solid);
    EXPECT_EQ(s.lines[0].width, 2);

    ASSERT_EQ(s.polygons.size(), 1u);
    EXPECT_EQ(s.polygons[0].brush, kBlack);
    EXPECT_EQ(s.polygons[0].penStyle, PenStyle::Clear);
    EXPECT_EQ(s.polygons[0].points, (std::vector<PixelPoint>{{208, 150}, {197, 156}, {196, 144}}));

    // Afterwards: solid 2-px pen, caller's colour kept, black brush.
    EXPECT_EQ(s.penStyle, PenStyle::Solid);
    EXPECT_EQ(s.penWidth, 2);
    EXPECT_EQ(s.penColour, kBlue);
    EXPECT_EQ(s.brushColour, kBlack);
}

TEST(DrawArrow, ZeroLengthDrawsNoHeadAndLeavesTheBrush)
{
    RecordingSurface s;
    // A width other than 2 shows that the pen is set up even when no head follows.
    s.penWidth = 4;
    DrawArrow(s, {150, 150}, {150, 150});
    EXPECT_TRUE(s.polygons.empty());
    EXPECT_EQ(s.penStyle, PenStyle::Solid);
    EXPECT_EQ(s.penWidth, 2);
    EXPECT_EQ(s.brushColour, kWhite);
}

TEST(DrawArrow, HugeEndPointsSaturateInsteadOfOverflowing)
{
    RecordingSurface s;
    // The tip would be 8 px past the largest int, so it has to be clamped to that value while y
    // stays 150.
    const int kMax = std::numeric_limits<int>::max();
    DrawArrow(s, {150, 150}, {kMax, 150});
    ASSERT_EQ(s.polygons.size(), 1u);
    EXPECT_EQ(s.polygons[0].points[0], (PixelPoint{kMax, 150}));
}
