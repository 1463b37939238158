// The rasteriser both faces draw with, on its own: its bytes, the transparent
// colour, what it reports as changed, far-away points, and the drawing at the
// scales of common screens.
#include "platform/core/marker.h"
#include "platform/core/raster_canvas.h"

#include "view/arrow.h"
#include "model/colours.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

using platform::RasterCanvas;

namespace {

std::uint8_t alpha(const RasterCanvas& c, int x, int y) { return c.rgba()[(y * c.deviceWidth() + x) * 4 + 3]; }

int countPixels(const RasterCanvas& c, model::Colour colour)
{
    int n = 0;
    for (int y = 0; y < c.deviceHeight(); ++y)
        for (int x = 0; x < c.deviceWidth(); ++x)
            n += c.pixel(x, y) == colour;
    return n;
}

std::vector<std::uint8_t> bytes(const RasterCanvas& c)
{
    return {c.rgba(), c.rgba() + static_cast<std::size_t>(c.deviceWidth()) * c.deviceHeight() * 4};
}

RasterCanvas blank(int width, int height, double scale = 1)
{
    RasterCanvas c(width, height, scale);
    c.setBrushColour(model::kWindowBackground);
    c.fillRect(0, 0, width, height);
    c.takeDirty();
    return c;
}

void line(model::Surface& s, int width, model::PixelPoint from, model::PixelPoint to)
{
    s.setPenWidth(width);
    s.moveTo(from);
    s.lineTo(to);
}

// Where a colour lies along the device column (or row) at: its first pixel
// and how many there are.
struct Extent {
    int first = -1, count = 0;
};
Extent extent(const RasterCanvas& c, bool down, int at, model::Colour colour)
{
    Extent r;
    for (int i = 0; i < (down ? c.deviceHeight() : c.deviceWidth()); ++i)
        if ((down ? c.pixel(at, i) : c.pixel(i, at)) == colour) {
            if (r.first < 0)
                r.first = i;
            ++r.count;
        }
    return r;
}
Extent rowsAt(const RasterCanvas& c, int x, model::Colour colour) { return extent(c, true, x, colour); }
Extent columnsAt(const RasterCanvas& c, int y, model::Colour colour) { return extent(c, false, y, colour); }

}  // namespace

TEST(RasterCanvas, BytesAreRedGreenBlueAlpha)
{
    RasterCanvas c(4, 3);
    c.setBrushColour(0x332211);  // blue 0x33, green 0x22, red 0x11
    c.fillRect(1, 1, 2, 2);
    const std::uint8_t* p = c.rgba() + (1 * 4 + 1) * 4;
    EXPECT_EQ(p[0], 0x11);
    EXPECT_EQ(p[1], 0x22);
    EXPECT_EQ(p[2], 0x33);
    EXPECT_EQ(p[3], 0xFF);
    EXPECT_EQ(c.pixel(0, 0), model::kWhite);
}

TEST(RasterCanvas, ZeroLengthLinesAndClearPensLeaveNoMarkButMove)
{
    RasterCanvas c = blank(100, 100);
    c.setPenColour(model::kRed);
    line(c, 4, {50, 50}, {50, 50});
    c.setPenStyle(model::PenStyle::Clear);
    c.lineTo({90, 90});
    EXPECT_EQ(c.penPos(), (model::PixelPoint{90, 90}));
    const model::PixelPoint head[] = {{58, 50}, {47, 56}, {46, 44}};
    c.setBrushColour(model::kBlack);
    c.fillPolygon(head, 3);  // a clear pen: no outline
    EXPECT_EQ(countPixels(c, model::kRed), 0);
    EXPECT_EQ(c.pixel(50, 50), model::kBlack);
}

// At the designed scale a wide line covers the pixels whose centres lie within
// half its width: the trail's 4 px straddle its row, with round caps.
TEST(RasterCanvas, WideLineWithRoundCaps)
{
    RasterCanvas c = blank(100, 100);
    c.setPenColour(model::kRed);
    line(c, 4, {20, 50}, {80, 50});
    EXPECT_EQ(rowsAt(c, 50, model::kRed).first, 48);
    EXPECT_EQ(rowsAt(c, 50, model::kRed).count, 4);
    EXPECT_EQ(c.pixel(19, 50), model::kRed);  // the cap reaches past the end point
    EXPECT_EQ(c.pixel(18, 49), model::kRed);
    EXPECT_EQ(c.pixel(18, 48), model::kWindowBackground);  // and is rounded
    RasterCanvas d = blank(100, 100);
    d.setPenColour(model::kRed);
    line(d, 4, {50, 50}, {51, 50});  // one pixel long: still visible
    EXPECT_GE(countPixels(d, model::kRed), 8);
}

TEST(RasterCanvas, TransparentColourIsClearHoweverItIsDrawnAndReadsBack)
{
    RasterCanvas c(10, 10);
    c.setBrushColour(model::kWindowBackground);
    c.fillRect(0, 0, 10, 10);
    c.setTransparentColour(model::kWindowBackground);
    EXPECT_EQ(alpha(c, 5, 5), 0);
    EXPECT_EQ(c.pixel(5, 5), model::kWindowBackground);
    c.setPenColour(model::kRed);
    line(c, 2, {0, 5}, {9, 5});
    EXPECT_EQ(alpha(c, 5, 5), 0xFF);
    // The transparent colour drawn over it, by a line and by a fill.
    c.setPenColour(model::kWindowBackground);
    line(c, 2, {0, 5}, {4, 5});
    EXPECT_EQ(alpha(c, 2, 5), 0);
    c.fillRect(0, 0, 10, 10);
    EXPECT_EQ(alpha(c, 7, 5), 0);
    // Another transparent colour: the old one is a colour like any other.
    c.setTransparentColour(model::kBlue);
    EXPECT_EQ(alpha(c, 7, 5), 0xFF);
    EXPECT_EQ(c.pixel(7, 5), model::kWindowBackground);
}

TEST(RasterCanvas, DirtyBoxCoversWhatWasDrawnInsideTheBuffer)
{
    RasterCanvas c(100, 100);
    c.takeDirty();
    c.setPenColour(model::kRed);
    line(c, 4, {10, 10}, {20, 12});
    const RasterCanvas::Box box = c.takeDirty();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (c.pixel(x, y) == model::kRed) {
                EXPECT_TRUE(x >= box.left && x < box.right && y >= box.top && y < box.bottom) << x << "," << y;
            }
        }
    }
    EXPECT_LT(box.right - box.left, 20);
    EXPECT_TRUE(c.takeDirty().empty());
    c.setBrushColour(model::kBlue);
    c.fillRect(-50, -50, 5, 5);
    EXPECT_EQ(c.takeDirty(), (RasterCanvas::Box{0, 0, 5, 5}));
}

// The overlay is wiped and drawn on every tick: a wipe in the colour of the
// last wipe changes only what was drawn since, and only what was drawn since
// can be seen through the transparent colour.
TEST(RasterCanvas, RefillChangesOnlyWhatWasDrawn)
{
    RasterCanvas c(300, 300);
    c.setTransparentColour(model::kWindowBackground);
    c.setBrushColour(model::kWindowBackground);
    c.fillRect(0, 0, 300, 300);
    EXPECT_TRUE(c.opaqueBox().empty());
    c.takeDirty();
    c.setPenColour(model::kRed);
    view::DrawArrow(c, {150, 150}, {172, 150});
    const RasterCanvas::Box arrow = c.takeDirty();
    EXPECT_EQ(c.opaqueBox(), arrow);
    EXPECT_EQ(arrow, (RasterCanvas::Box{149, 144, 179, 156}));  // the shaft from 149, the head to 178

    c.setBrushColour(model::kWindowBackground);
    c.fillRect(0, 0, 300, 300);
    EXPECT_EQ(c.takeDirty(), arrow);
    EXPECT_EQ(countPixels(c, model::kWindowBackground), 300 * 300);
    c.fillRect(0, 0, 300, 300);
    EXPECT_TRUE(c.takeDirty().empty());
    // Another colour: all of it changes, and none of it is transparent.
    c.setBrushColour(model::kBlack);
    c.fillRect(-5, -5, 320, 320);
    EXPECT_EQ(c.takeDirty(), (RasterCanvas::Box{0, 0, 300, 300}));
    EXPECT_EQ(c.opaqueBox(), (RasterCanvas::Box{0, 0, 300, 300}));
}

// A run left going for hours sends the trail far off the plot: nothing is
// drawn for it, and a segment coming back is drawn where it crosses.
TEST(RasterCanvas, FarAwayPointsAreSafe)
{
    for (const double scale : {1.0, 3.0}) {
        RasterCanvas c(50, 50, scale);
        c.setPenColour(model::kRed);
        line(c, 4, {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN});
        EXPECT_EQ(countPixels(c, model::kRed), 0);
        c.setPenWidth(1);
        c.lineTo({25, 25});
        EXPECT_EQ(c.pixel(static_cast<int>(25 * scale), static_cast<int>(25 * scale)), model::kRed);
        const model::PixelPoint far[] = {{INT_MIN, 0}, {INT_MAX, 0}, {0, INT_MAX}};
        c.setBrushColour(model::kBlue);
        c.fillPolygon(far, 3);
        EXPECT_EQ(c.pixel(c.deviceWidth() / 2, c.deviceHeight() / 2), model::kBlue);
        c.setScale(scale + 0.5);  // drawn again from far away
    }
}

// ---- Scales of common screens: 1366 × 768 and 1080p whiteboards, tablets,
// Chromebooks, phones.

class AtScale : public testing::TestWithParam<double> {};

INSTANTIATE_TEST_SUITE_P(Screens, AtScale, testing::Values(1.0, 1.25, 1.28, 1.5, 1.8, 2.0, 2.25, 3.0));

// Lines of one designed width are one width wherever they lie, centred on
// where the scaled coordinates put them.
TEST_P(AtScale, LinesOfOneWidthAreOneWidthEverywhere)
{
    const double s = GetParam();
    for (const int width : {1, 2, 4}) {
        const int wanted = std::max(1, static_cast<int>(std::lround(width * s)));
        for (int at = 3; at < 40; ++at) {
            RasterCanvas c = blank(60, 60, s);
            c.setPenColour(model::kBlack);
            line(c, width, {0, at}, {60, at});
            line(c, width, {at, 0}, {at, 60});
            const int middle = static_cast<int>(50 * s);  // away from both lines
            const Extent rows = rowsAt(c, middle, model::kBlack), columns = columnsAt(c, middle, model::kBlack);
            EXPECT_EQ(rows.count, wanted) << "width " << width << " at " << at;
            EXPECT_EQ(columns.count, wanted) << "width " << width << " at " << at;
            EXPECT_LE(std::abs(rows.first + rows.count / 2.0 - at * s), 0.5) << "width " << width << " at " << at;
            EXPECT_LE(std::abs(columns.first + columns.count / 2.0 - at * s), 0.5);
        }
    }
}

// Rectangles meeting at a designed edge meet at one device edge: no gap, no
// overlap; a fill of the whole covers every device pixel.
TEST_P(AtScale, FillsTileWithoutGaps)
{
    const double s = GetParam();
    RasterCanvas c(37, 23, s);
    for (int x = 0; x < 37; ++x) {
        c.setBrushColour(x % 2 ? model::kRed : model::kBlue);
        c.fillRect(x, 0, x + 1, 23);
    }
    EXPECT_EQ(countPixels(c, model::kRed) + countPixels(c, model::kBlue), c.deviceWidth() * c.deviceHeight());
    EXPECT_EQ(c.deviceWidth(), std::lround(37 * s));
}

// Only the colours drawn appear: nothing is blended.
TEST_P(AtScale, OnlyDesignedColours)
{
    const double s = GetParam();
    RasterCanvas c = blank(300, 300, s);
    c.setPenColour(model::kBlack);
    line(c, 2, {0, 150}, {300, 150});
    c.setPenColour(model::kTrailOrange);
    c.setPenWidth(4);
    c.moveTo({10, 290});
    for (int i = 1; i < 60; ++i)
        c.lineTo({10 + 5 * i, 290 - (i * i) / 13});
    for (const model::PixelPoint tip : {model::PixelPoint{187, 113}, {150, 95}, {96, 150}, {131, 222}}) {
        c.setPenColour(model::kRed);
        view::DrawArrow(c, {150, 150}, tip);
    }
    const std::set<model::Colour> designed = {model::kWindowBackground, model::kBlack, model::kTrailOrange,
                                              model::kRed};
    std::set<model::Colour> seen;
    for (int y = 0; y < c.deviceHeight(); ++y)
        for (int x = 0; x < c.deviceWidth(); ++x)
            seen.insert(c.pixel(x, y));
    EXPECT_EQ(seen, designed);
}

// The marker fills its rectangle's device pixels, is symmetric, and its
// outline is one designed pixel wide where the circle meets the rectangle.
TEST_P(AtScale, MarkerIsARoundOutlinedDisc)
{
    const double s = GetParam();
    RasterCanvas c(20, 20, s);
    platform::drawMarker(c, model::kWhite, model::kBlack);
    const int size = c.deviceWidth(), edge = std::max(1, static_cast<int>(std::lround(s)));
    ASSERT_EQ(size, std::lround(20 * s));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            EXPECT_EQ(c.pixel(x, y), c.pixel(size - 1 - x, y)) << x << "," << y;
            EXPECT_EQ(c.pixel(x, y), c.pixel(y, x)) << x << "," << y;
        }
    const Extent across = columnsAt(c, size / 2, model::kBlack), down = rowsAt(c, size / 2, model::kBlack);
    EXPECT_EQ(across.first, 0);
    EXPECT_EQ(across.count, 2 * edge);
    EXPECT_EQ(down.count, 2 * edge);
    EXPECT_EQ(c.pixel(edge, size / 2), model::kWhite);
    EXPECT_EQ(alpha(c, 0, 0), 0);  // clear outside the circle
}

// A surface drawn at one scale and shown at another is drawn again from what
// was drawn on it since it was last filled whole: the same pixels as drawn
// at that scale in the first place.
TEST_P(AtScale, RescaledIsDrawnAgain)
{
    const double s = GetParam();
    auto draw = [](RasterCanvas& c) {
        c.setBrushColour(model::kBlue);
        c.fillRect(0, 0, 90, 70);  // forgotten: filled over whole below
        c.setBrushColour(model::kWindowBackground);
        c.fillRect(0, 0, 90, 70);
        c.setPenColour(model::kBlack);
        line(c, 2, {0, 35}, {90, 35});
        c.setPenColour(model::kTrailBlue);
        c.setPenWidth(4);
        c.moveTo({5, 60});
        for (const model::PixelPoint p : {model::PixelPoint{20, 40}, {21, 40}, {40, 31}, {41, 33}, {88, 5}})
            c.lineTo(p);
        c.setPenColour(model::kRed);
        view::DrawArrow(c, {45, 35}, {30, 12});
    };
    RasterCanvas direct(90, 70, s), rescaled(90, 70, 1);
    draw(direct);
    draw(rescaled);
    rescaled.setScale(s);
    EXPECT_EQ(bytes(rescaled), bytes(direct));
    EXPECT_EQ(rescaled.takeDirty(), (RasterCanvas::Box{0, 0, rescaled.deviceWidth(), rescaled.deviceHeight()}));
}
