// Where everything goes on the screen, on both faces alike: the panel at one
// uniform scale, as large as fits; the measurement panel beside it on a wide
// screen, below it on a tall one; the backdrop's own controls where a finger
// reaches them without covering any of the panel's controls; and the room
// for the page's offer of a new version, which covers none either.
#pragma once

#include <optional>

namespace platform {

struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

constexpr int kPanelWidth = 800, kPanelHeight = 600;  // designed px
// The measurement panel at least as wide as its table's six columns at the
// panel's font, and no wider than a table is worth reading across.
constexpr int kMeasurementMinWidth = 360, kMeasurementMaxWidth = 560;    // designed px
// At a scale asked for, on a screen with less room: a narrow column.
constexpr int kMeasurementNarrowest = 200;  // designed px
constexpr int kMeasurementMinHeight = 420, kMeasurementMaxHeight = 700;  // designed px
constexpr int kLayoutGap = 4;  // designed px between the panel and the measurement panel
// The smallest target a finger takes (WCAG's minimum target size).
constexpr double kFingerTarget = 24;  // the system's px

struct ScreenRequest {
    // The screen or the browser window, in the system's pixels (CSS pixels
    // on the page), and the device pixels in one of them.
    double width = kPanelWidth, height = kPanelHeight;
    double deviceScale = 1;
    bool measurementOpen = false;
    // The page, where the browser lets it go full screen.
    bool fullScreenControl = false;
    // The system's pixels per designed pixel asked for, instead of fitting.
    std::optional<double> fixedScale;
    // Device pixels per designed pixel the face can draw at least (the
    // desktop's toolkit paints nothing smaller than its pixels); a smaller
    // screen shows the panel's top left part.
    double minimumDeviceScale = 0;
};

struct ScreenLayout {
    // The system's pixels per designed pixel, and the device pixels.
    double scale = 1;
    double deviceScale = 1;
    // The backdrop, and everything on it, in designed pixels.
    double width = kPanelWidth, height = kPanelHeight;
    Box panel;
    std::optional<Box> measurement;
    // The backdrop's controls: "Měření", the list of keys, the language,
    // full screen.
    Box measure;
    Box keys;
    Box language;
    std::optional<Box> fullScreen;
    // Where the page's offer of its new version may stand: over the plot's
    // top left quarter, which holds no control and no axis's numbers.
    Box note;
    // Whether the controls lie over the panel's free places, or in a band
    // of the backdrop beside it.
    bool controlsOverPanel = true;
};

ScreenLayout layOutScreen(const ScreenRequest& request);

}  // namespace platform
