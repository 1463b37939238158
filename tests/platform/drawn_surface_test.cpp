// A drawn control's surface as both back ends host it, against a host that
// records what it is asked to present: when it is made and at what size and
// scale, what each flush presents, a new scale and a new size.
#include "platform/core/drawn_surface.h"
#include "platform/core/marker.h"

#include "model/colours.h"

#include <gtest/gtest.h>

#include <vector>

using platform::DrawnSurface;
using platform::RasterCanvas;
using Box = RasterCanvas::Box;

namespace {

class RecordingHost : public platform::SurfaceHost {
public:
    Size size{20, 10};
    double scale = 1;
    std::vector<Box> presented;
    const RasterCanvas* shownCanvas = nullptr;

    Size controlSize() const override { return size; }
    double screenScale() const override { return scale; }
    void present(const RasterCanvas& canvas, const Box& changed) override
    {
        shownCanvas = &canvas;
        presented.push_back(changed);
    }
};

void fill(model::Surface& s, model::Colour colour, int left, int top, int right, int bottom)
{
    s.setBrushColour(colour);
    s.fillRect(left, top, right, bottom);
}

}  // namespace

TEST(DrawnSurface, MadeOnFirstUseAtTheControlsSizeAndScaleThenPresentsWhatChanged)
{
    RecordingHost host;
    DrawnSurface surface(host);
    surface.setTransparentColour(model::kWindowBackground);
    surface.flush();
    EXPECT_FALSE(surface.exists());
    EXPECT_TRUE(host.presented.empty()) << "nothing to present before it is drawn on";

    host.size = {30, 12};  // the control grew before its first drawing
    host.scale = 2;
    RasterCanvas& c = surface.canvas();
    EXPECT_EQ(c.deviceWidth(), 60);
    EXPECT_EQ(c.deviceHeight(), 24);
    EXPECT_TRUE(c.hasTransparency()) << "the colour given before it was made";

    fill(c, model::kBlue, 2, 2, 4, 4);
    surface.flush();
    ASSERT_EQ(host.presented.size(), 1u);
    EXPECT_EQ(host.presented[0], (Box{0, 0, 60, 24})) << "first shown: the whole, cleared pixels too";
    EXPECT_EQ(host.shownCanvas, &c);

    fill(c, model::kRed, 10, 5, 11, 6);
    surface.flush();
    surface.flush();
    ASSERT_EQ(host.presented.size(), 3u);
    EXPECT_EQ(host.presented[1], (Box{20, 10, 22, 12}));
    EXPECT_TRUE(host.presented[2].empty());
}

// Moved to a screen of another scale: drawn again, by its owner or from what
// was drawn, and presented whole; the same scale again changes nothing.
TEST(DrawnSurface, FollowsTheScreensScale)
{
    for (const bool byOwner : {false, true}) {
        SCOPED_TRACE(byOwner ? "drawn again by its owner" : "drawn again from its record");
        RecordingHost host;
        DrawnSurface surface(host);
        int drawnAgain = 0;
        auto draw = [&] { fill(surface.canvas(), model::kBlue, 0, 0, 5, 5); };
        if (byOwner)
            surface.drawAgainBy([&] {
                ++drawnAgain;
                draw();
            });
        draw();
        surface.flush();

        surface.followScreen();
        surface.flush();
        EXPECT_TRUE(host.presented.back().empty());

        host.scale = 1.5;
        surface.followScreen();
        const RasterCanvas& c = surface.canvas();
        EXPECT_EQ(c.deviceWidth(), 30);
        EXPECT_EQ(c.pixel(7, 7), model::kBlue);
        EXPECT_EQ(c.pixel(8, 8), model::kWhite);
        EXPECT_EQ(drawnAgain, byOwner ? 1 : 0);
        surface.flush();
        EXPECT_EQ(host.presented.back(), (Box{0, 0, 30, 15}));
    }
}

// A painted surface (the marker) is drawn anew at every size and presented;
// any other keeps the size it was made at, with what was drawn on it.
TEST(DrawnSurface, ANewSizeRepaintsOnlyAPaintedSurface)
{
    RecordingHost host;
    DrawnSurface marker(host);
    marker.setPainter([](RasterCanvas& c) { platform::drawMarker(c, model::kRed, model::kBlack); });
    host.size = {11, 11};
    host.scale = 2;
    marker.resized();
    ASSERT_EQ(host.presented.size(), 1u);
    EXPECT_EQ(host.presented[0], (Box{0, 0, 22, 22}));
    EXPECT_EQ(marker.canvas().pixel(11, 11), model::kRed);

    RecordingHost plainHost;
    DrawnSurface plain(plainHost);
    fill(plain.canvas(), model::kBlue, 0, 0, 20, 10);
    plainHost.size = {40, 40};
    plain.resized();
    EXPECT_TRUE(plainHost.presented.empty());
    EXPECT_EQ(plain.canvas().width(), 20);
    EXPECT_EQ(plain.canvas().pixel(19, 9), model::kBlue);
}
