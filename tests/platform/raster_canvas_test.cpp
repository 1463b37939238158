// The page's drawing surface on its own: what a page shows of its bytes.
#include "platform/core/raster_canvas.h"

#include "model/colours.h"

#include <gtest/gtest.h>

#include <climits>

using platform::RasterCanvas;

namespace {
std::uint8_t Alpha(const RasterCanvas& c, int x, int y) { return c.rgba()[(y * c.width() + x) * 4 + 3]; }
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

TEST(RasterCanvas, TransparentColourIsClearAndReadsBack)
{
    RasterCanvas c(10, 10);
    c.setBrushColour(model::kWindowBackground);
    c.fillRect(0, 0, 10, 10);
    c.setTransparentColour(model::kWindowBackground);
    EXPECT_EQ(Alpha(c, 5, 5), 0);
    EXPECT_EQ(c.pixel(5, 5), model::kWindowBackground);
    c.setPenColour(model::kRed);
    c.moveTo({0, 5});
    c.lineTo({9, 5});
    EXPECT_EQ(Alpha(c, 5, 5), 0xFF);
    // Filled in the transparent colour again: clear again.
    c.fillRect(0, 0, 10, 10);
    EXPECT_EQ(Alpha(c, 5, 5), 0);
}

TEST(RasterCanvas, DirtyBoxCoversWhatWasDrawnInsideTheBuffer)
{
    RasterCanvas c(100, 100);
    c.takeDirty();
    c.setPenWidth(4);
    c.moveTo({10, 10});
    c.lineTo({20, 12});
    const RasterCanvas::Box box = c.takeDirty();
    EXPECT_LE(box.left, 8);
    EXPECT_LE(box.top, 8);
    EXPECT_GE(box.right, 22);
    EXPECT_GE(box.bottom, 14);
    EXPECT_TRUE(c.takeDirty().empty());
    c.fillRect(-50, -50, 5, 5);
    EXPECT_EQ(c.takeDirty(), (RasterCanvas::Box{0, 0, 5, 5}));
}

// A run left going for hours sends the trail far off the plot: nothing is
// drawn for it, and a segment coming back is drawn where it crosses.
TEST(RasterCanvas, FarAwayPointsAreSafe)
{
    RasterCanvas c(50, 50);
    c.setPenWidth(4);
    c.moveTo({INT_MIN, INT_MIN});
    c.lineTo({INT_MAX, INT_MIN});
    c.setPenWidth(1);
    c.lineTo({25, 25});
    EXPECT_EQ(c.pixel(25, 25), model::kBlack);
    const model::PixelPoint far[] = {{INT_MIN, 0}, {INT_MAX, 0}, {0, INT_MAX}};
    c.fillPolygon(far, 3);
    SUCCEED();
}
