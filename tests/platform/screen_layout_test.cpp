// The layout rule on the screens classrooms have: nothing off the screen,
// nothing covering anything (the page's offer of a new version neither),
// the panel as large as fits, the backdrop's controls large enough for a
// finger.
#include "platform/core/screen_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Box;
using platform::ScreenLayout;
using platform::ScreenRequest;

namespace {

constexpr double kEps = 1e-6;

bool inside(const Box& b, double width, double height)
{
    return b.left >= -kEps && b.top >= -kEps && b.right() <= width + kEps && b.bottom() <= height + kEps;
}

bool overlap(const Box& a, const Box& b)
{
    return a.left < b.right() - kEps && b.left < a.right() - kEps && a.top < b.bottom() - kEps &&
           b.top < a.bottom() - kEps;
}

// The panel's top strip above the plot, between the title and Start, and
// between Znovu and the commentary button.
bool onFreePlace(const Box& c, const Box& panel)
{
    const double left = c.left - panel.left, top = c.top - panel.top;
    const bool aboveThePlot = top >= 0 && top + c.height <= 40;
    const bool betweenTitleAndStart = left >= 173 && left + c.width <= 272;
    const bool betweenZnovuAndSpeaker = left >= 523 && left + c.width <= 624;
    return aboveThePlot && (betweenTitleAndStart || betweenZnovuAndSpeaker);
}

struct Screen {
    double width, height;
};

const Screen kScreens[] = {{640, 480},   {800, 600},   {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080},
                           {2560, 1440}, {3840, 2160}, {768, 1024}, {390, 844},  {844, 390}};

ScreenRequest request(const Screen& s, bool open)
{
    ScreenRequest r;
    r.width = s.width;
    r.height = s.height;
    r.measurementOpen = open;
    return r;
}

std::string name(const Screen& s, bool open)
{
    return std::to_string(int(s.width)) + "x" + std::to_string(int(s.height)) + (open ? " open" : " closed");
}

}  // namespace

TEST(ScreenLayout, EverythingOnTheScreenAndApart)
{
    for (const Screen& screen : kScreens) {
        for (bool open : {false, true}) {
            SCOPED_TRACE(name(screen, open));
            ScreenRequest r = request(screen, open);
            r.fullScreenControl = true;
            const ScreenLayout l = platform::layOutScreen(r);
            EXPECT_NEAR(l.width * l.scale, screen.width, kEps);
            EXPECT_NEAR(l.height * l.scale, screen.height, kEps);

            std::vector<Box> controls{l.measure, l.keys, l.language};
            ASSERT_TRUE(l.fullScreen.has_value());
            controls.push_back(*l.fullScreen);
            EXPECT_TRUE(inside(l.panel, l.width, l.height));
            EXPECT_EQ(l.panel.width, platform::kPanelWidth);
            EXPECT_EQ(l.panel.height, platform::kPanelHeight);
            ASSERT_EQ(l.measurement.has_value(), open);
            if (open) {
                EXPECT_TRUE(inside(*l.measurement, l.width, l.height));
                EXPECT_FALSE(overlap(l.panel, *l.measurement));
                // The table's six columns whole.
                EXPECT_GE(l.measurement->width, platform::kMeasurementMinWidth);
                EXPECT_GE(l.measurement->height, platform::kMeasurementMinHeight - kEps);
            }
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const Box& c = controls[i];
                EXPECT_TRUE(inside(c, l.width, l.height)) << i;
                // A finger's target, in the system's pixels.
                EXPECT_GE(c.height * l.scale, platform::kFingerTarget - kEps) << i;
                EXPECT_GE(c.width * l.scale, platform::kFingerTarget - kEps) << i;
                if (l.controlsOverPanel) {
                    EXPECT_TRUE(onFreePlace(c, l.panel)) << i;
                } else {
                    EXPECT_FALSE(overlap(c, l.panel)) << i;
                }
                if (open) {
                    EXPECT_FALSE(overlap(c, *l.measurement)) << i;
                }
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(overlap(c, controls[j])) << i << " " << j;
                }
                EXPECT_FALSE(overlap(c, l.note)) << i;
            }
            // The page's offer of a new version over the plot's top left
            // quarter, short of the y axis's numbers: over none of the
            // panel's controls.
            const Box quarter{l.panel.left + 104, l.panel.top + 40, 345 - 30, 250};
            EXPECT_TRUE(l.note.left >= quarter.left && l.note.top >= quarter.top && l.note.right() <= quarter.right() &&
                        l.note.bottom() <= quarter.bottom());
            if (open) {
                EXPECT_FALSE(overlap(*l.measurement, l.note));
            }
        }
    }
}

// Everything on the screen, apart, the table's columns whole.
bool allInside(const ScreenLayout& l)
{
    bool in = inside(l.panel, l.width, l.height) && inside(l.measure, l.width, l.height) &&
              inside(l.keys, l.width, l.height) && inside(l.language, l.width, l.height);
    if (l.measurement)
        in = in && inside(*l.measurement, l.width, l.height) && !overlap(l.panel, *l.measurement) &&
             l.measurement->width >= platform::kMeasurementMinWidth;
    return in;
}

// As large as fits: one per cent larger, something would leave the screen.
TEST(ScreenLayout, AsLargeAsFits)
{
    for (const Screen& screen : kScreens) {
        for (bool open : {false, true}) {
            SCOPED_TRACE(name(screen, open));
            ScreenRequest r = request(screen, open);
            const ScreenLayout fitted = platform::layOutScreen(r);
            ASSERT_TRUE(allInside(fitted));
            r.fixedScale = fitted.scale * 1.01;
            EXPECT_FALSE(allInside(platform::layOutScreen(r))) << "fitted at " << fitted.scale;
        }
    }
}

TEST(ScreenLayout, DesignedSizeWhereTheScreenIsTheDesignedOne)
{
    struct Row {
        double width, height, deviceScale;
        double scale, deviceScaleOut;
    };
    const Row rows[] = {
        {800, 600, 1, 1, 1},
        {1600, 1200, 0.5, 2, 1},  // an 800 x 600 screen at half the system's scale
        {800, 600, 2, 1, 2},      // a 1600 x 1200 one at twice
    };
    for (const Row& row : rows) {
        ScreenRequest r;
        r.width = row.width;
        r.height = row.height;
        r.deviceScale = row.deviceScale;
        const ScreenLayout l = platform::layOutScreen(r);
        SCOPED_TRACE(row.deviceScale);
        EXPECT_DOUBLE_EQ(l.scale, row.scale);
        EXPECT_DOUBLE_EQ(l.deviceScale, row.deviceScaleOut);
        EXPECT_EQ(l.panel.left, 0);
        EXPECT_EQ(l.panel.top, 0);
        EXPECT_TRUE(l.controlsOverPanel);
    }
}

TEST(ScreenLayout, FixedScaleKeepsIt)
{
    ScreenRequest r;
    r.width = 1920;
    r.height = 1080;
    r.fixedScale = 1;
    const ScreenLayout l = platform::layOutScreen(r);
    EXPECT_EQ(l.scale, 1);
    EXPECT_EQ(l.panel.left, (1920 - 800) / 2);
    EXPECT_EQ(l.panel.top, (1080 - 600) / 2);
}

// A face that cannot draw smaller than its device pixels keeps the panel's
// top left on a small screen, and fits it where it can.
TEST(ScreenLayout, NoSmallerThanTheFaceDraws)
{
    struct Row {
        Screen screen;
        double deviceScale, scale;
    };
    for (const Row& row : {Row{{640, 480}, 1, 1}, Row{{1280, 960}, 0.5, 2}, Row{{1920, 1080}, 1, 1.8}}) {
        SCOPED_TRACE(name(row.screen, false));
        ScreenRequest r = request(row.screen, false);
        r.deviceScale = row.deviceScale;
        r.minimumDeviceScale = 1;
        const ScreenLayout l = platform::layOutScreen(r);
        EXPECT_DOUBLE_EQ(l.scale, row.scale);
        EXPECT_GE(l.panel.left, 0);
        EXPECT_GE(l.panel.top, 0);
    }
    // The measurement panel, with too little room beside the panel at one
    // device pixel each, in what there is, on the screen.
    for (const Row& row : {Row{{1024, 768}, 1, 1}, Row{{800, 600}, 1, 1}}) {
        SCOPED_TRACE(name(row.screen, true));
        ScreenRequest r = request(row.screen, true);
        r.minimumDeviceScale = 1;
        const ScreenLayout l = platform::layOutScreen(r);
        EXPECT_DOUBLE_EQ(l.scale, 1);
        EXPECT_GE(l.measurement->width, platform::kMeasurementNarrowest);
        EXPECT_TRUE(inside(*l.measurement, l.width, l.height));
    }
}

// Beside the panel on a wide screen, below it on a tall one.
TEST(ScreenLayout, MeasurementBesideOrBelow)
{
    struct Row {
        Screen screen;
        bool beside;
    };
    for (const Row& row : {Row{{1920, 1080}, true}, Row{{1366, 768}, true}, Row{{1024, 768}, true},
                           Row{{768, 1024}, false}, Row{{390, 844}, false}}) {
        SCOPED_TRACE(name(row.screen, true));
        const ScreenRequest r = request(row.screen, true);
        const ScreenLayout l = platform::layOutScreen(r);
        if (row.beside) {
            EXPECT_GE(l.measurement->left, l.panel.right());
        } else {
            EXPECT_GE(l.measurement->top, l.panel.bottom());
        }
    }
}
