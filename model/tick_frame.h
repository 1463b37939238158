// What one animation tick draws, for the motion parameters at a time t:
// the position (m), the pixel offsets the tick stores, the trail point on the
// plot, the velocity (m/s) and the tips of the three velocity arrows on the
// overlay (px).
#pragma once

#include "plot_mapping.h"
#include "surface.h"
#include "vector2d.h"

namespace model {

// Arrows are drawn at half the plot scale: 11.25 px per m/s.
constexpr double kArrowPixelsPerMps = kPixelsPerMetre / 2;
static_assert(kArrowPixelsPerMps == 11.25);

struct MotionParameters {
    double sx0 = 0, vx0 = 0, ax0 = 0;
    double sy0 = 0, vy0 = 0, ay0 = 0;
};

struct TickFrame {
    double t = 0;                 // s, the time drawn
    double x = 0, y = 0;          // m
    double xs = 0, ys = 0;        // px, held as doubles
    PixelPoint trail;             // plot pixel the trail goes to
    TVector2D velocity;           // m/s
    PixelPoint velocityTip;       // overlay pixels; the shafts start at its centre
    PixelPoint horizontalTip;
    PixelPoint verticalTip;
};

// origin: the plot's origin in plot pixels; centre: the overlay's centre.
TickFrame tickAt(const MotionParameters& p, double t, PixelPoint origin, PixelPoint centre);

}  // namespace model
