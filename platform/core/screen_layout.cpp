#include "platform/core/screen_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// The panel's places that hold no control, at its top: between the title
// and Start, and between Znovu and the commentary button. The page widens a
// control's touch area to a finger's 34 px: apart, those areas reach
// neither Znovu nor the commentary button.
constexpr Box kMeasureSpot{180, 6, 84, 28};     // designed px
constexpr Box kKeysSpot{527, 6, 28, 28};        // designed px
constexpr Box kFullScreenSpot{561, 6, 28, 28};  // designed px
constexpr Box kLanguageSpot{593, 6, 26, 28};    // designed px
// The plot's top left quarter, inside its edge and left of the y axis's numbers.
constexpr Box kNoteSpot{110, 46, 300, 238};  // designed px
constexpr double kBandMargin = 4;               // the system's px around a band's controls
constexpr double kBandRow = kFingerTarget + 2 * kBandMargin;             // the system's px
constexpr double kBandColumn = 3 * kFingerTarget + 2 * kBandMargin;      // the system's px: "Měření" is wide

enum class Band { None, Row, Column };

struct Group {
    double width, height;
    bool beside;
};

double fit(double width, double height, const Group& g)
{
    return std::min(width / g.width, height / g.height);
}

// The system's px the band takes off the screen's width and height.
double bandWidth(Band b) { return b == Band::Column ? kBandColumn : 0; }
double bandHeight(Band b) { return b == Band::Row ? kBandRow : 0; }

Box offset(const Box& spot, const Box& panel)
{
    return {panel.left + spot.left, panel.top + spot.top, spot.width, spot.height};
}

}  // namespace

ScreenLayout layOutScreen(const ScreenRequest& request)
{
    const double w = std::max(request.width, 1.0), h = std::max(request.height, 1.0);
    std::array<Group, 2> groups{{{kPanelWidth, kPanelHeight, false}, {kPanelWidth, kPanelHeight, false}}};
    std::size_t groupCount = 1;
    if (request.measurementOpen) {
        groups = {{{kPanelWidth + kLayoutGap + kMeasurementMinWidth, kPanelHeight, true},
                   {kPanelWidth, kPanelHeight + kLayoutGap + kMeasurementMinHeight, false}}};
        groupCount = 2;
    }

    // The arrangement that shows the panel largest; the controls over the
    // panel only where they are large enough there for a finger.
    double bestScale = 0;
    Group best = groups[0];
    Band band = Band::None;
    for (std::size_t i = 0; i < groupCount; ++i) {
        for (Band b : {Band::None, Band::Row, Band::Column}) {
            const double s = request.fixedScale ? *request.fixedScale
                                                : fit(w - bandWidth(b), h - bandHeight(b), groups[i]);
            const bool reachable =
                b != Band::None || std::min(kMeasureSpot.height, kLanguageSpot.width) * s >= kFingerTarget;
            if (reachable && s > bestScale + 1e-9) {
                bestScale = s;
                best = groups[i];
                band = b;
            }
        }
    }

    if (!request.fixedScale && bestScale * request.deviceScale < request.minimumDeviceScale) {
        ScreenRequest smallest = request;
        smallest.fixedScale = request.minimumDeviceScale / request.deviceScale;
        return layOutScreen(smallest);
    }

    ScreenLayout out;
    out.scale = bestScale;
    out.deviceScale = bestScale * request.deviceScale;
    out.width = w / bestScale;
    out.height = h / bestScale;
    out.controlsOverPanel = band == Band::None;

    // What the band leaves, in designed px.
    const double bandLeft = bandWidth(band) / bestScale, bandTop = bandHeight(band) / bestScale;
    const double areaW = out.width - bandLeft, areaH = out.height - bandTop;

    double groupW = kPanelWidth, groupH = kPanelHeight;
    Box measurement;
    if (request.measurementOpen) {
        if (best.beside) {
            // At a scale asked for, the screen may have less room than the
            // table's columns: what it has, down to a narrow column.
            const double room = areaW - kPanelWidth - kLayoutGap;
            const double least = request.fixedScale ? std::clamp(room, double(kMeasurementNarrowest),
                                                                 double(kMeasurementMinWidth))
                                                    : double(kMeasurementMinWidth);
            measurement.width = std::clamp(room, least, double(kMeasurementMaxWidth));
            measurement.height = kPanelHeight;
            groupW = kPanelWidth + kLayoutGap + measurement.width;
        } else {
            measurement.width = kPanelWidth;
            measurement.height = std::clamp(areaH - kPanelHeight - kLayoutGap, double(kMeasurementMinHeight),
                                            double(kMeasurementMaxHeight));
            groupH = kPanelHeight + kLayoutGap + measurement.height;
        }
        measurement.width = std::floor(measurement.width);
        measurement.height = std::floor(measurement.height);
    }
    // Centred in what is left, on whole designed pixels; never off its top left.
    const double left = bandLeft + std::max(0.0, std::floor((areaW - groupW) / 2));
    const double top = bandTop + std::max(0.0, std::floor((areaH - groupH) / 2));
    out.panel = {left, top, kPanelWidth, kPanelHeight};
    if (request.measurementOpen) {
        measurement.left = best.beside ? left + kPanelWidth + kLayoutGap : left;
        measurement.top = best.beside ? top : top + kPanelHeight + kLayoutGap;
        // Where there is no room for both, it stands at the screen's edge.
        measurement.left = std::max(0.0, std::min(measurement.left, std::floor(out.width - measurement.width)));
        measurement.top = std::max(0.0, std::min(measurement.top, std::floor(out.height - measurement.height)));
        out.measurement = measurement;
    }
    out.note = offset(kNoteSpot, out.panel);

    if (band == Band::None) {
        out.measure = offset(kMeasureSpot, out.panel);
        out.keys = offset(kKeysSpot, out.panel);
        out.language = offset(kLanguageSpot, out.panel);
        if (request.fullScreenControl)
            out.fullScreen = offset(kFullScreenSpot, out.panel);
        return out;
    }
    // A finger's size, whatever the panel's scale.
    const double c = kFingerTarget / bestScale, m = kBandMargin / bestScale;
    out.measure = {m, m, 3 * c, c};
    if (band == Band::Row) {
        out.keys = {out.measure.right() + m, m, c, c};
        out.language = {out.keys.right() + m, m, c, c};
        if (request.fullScreenControl)
            out.fullScreen = Box{out.language.right() + m, m, c, c};
    } else {
        out.keys = {m, out.measure.bottom() + m, c, c};
        out.language = {m, out.keys.bottom() + m, c, c};
        if (request.fullScreenControl)
            out.fullScreen = Box{m, out.language.bottom() + m, c, c};
    }
    return out;
}

}  // namespace platform
