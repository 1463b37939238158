// What one animation tick draws of the body's state: the pixel offsets the
// tick stores, the trail point on the plot and the tips of the three velocity
// arrows on the overlay (px).
#pragma once

#include "model/flight.h"
#include "model/surface.h"
#include "view/plot_mapping.h"

namespace view {

// Arrows are drawn at half the plot scale: 11.25 px per m/s.
constexpr double kArrowPixelsPerMps = kPixelsPerMetre / 2;
static_assert(kArrowPixelsPerMps == 11.25);

struct TickFrame {
    double xs = 0, ys = 0;        // px, held as doubles
    model::PixelPoint trail;             // plot pixel the trail goes to
    model::PixelPoint velocityTip;       // overlay pixels; the shafts start at its centre
    model::PixelPoint horizontalTip;
    model::PixelPoint verticalTip;
};

// origin: the plot's origin in plot pixels; centre: the overlay's centre.
TickFrame frameFor(const model::BodyState& s, model::PixelPoint origin, model::PixelPoint centre);

}  // namespace view
