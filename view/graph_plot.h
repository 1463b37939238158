// A graph of the measurement panel in pixels: a value against the clock on
// the graph's round scales, mapped into its plotting box (y upwards), a
// flight's line through the points of its ticks, and the round values an
// axis has room to number.
#pragma once

#include "model/flight.h"
#include "model/graph_scale.h"
#include "model/surface.h"

#include <functional>
#include <optional>
#include <vector>

namespace view {

// Pixels of the graph's surface; the scales' ends fall on its edges.
struct GraphBox {
    int left = 0, top = 0, width = 1, height = 1;
};

struct GraphScales {
    model::AxisScale t, value;
};

model::PixelPoint graphPoint(const GraphBox& box, const GraphScales& scales, double t, double value);

// A point a tick, but no two in a row on the same pixel: a flight an hour
// long is a line of a few hundred points.
std::vector<model::PixelPoint> graphLine(const model::Flight& flight, model::GraphQuantity q, const GraphBox& box,
                                         const GraphScales& scales);

// The round values between an axis's ends that are numbered: the multiples
// of the finest step (1, 2 or 5 times a power of ten, from a tenth of the
// scale's step) whose numbers, each as long along the axis as extent gives
// for that step's numbers, leave at least a number's length and the gap
// free between each two over the axis's pixels. None where no step finer
// than the whole axis does.
std::optional<model::AxisScale> numberedSteps(const model::AxisScale& scale, int pixels, int gap,
                                              const std::function<int(const model::AxisScale& steps)>& extent);

}  // namespace view
