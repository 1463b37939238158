// A graph of the measurement panel in pixels: a value against the clock on
// the graph's round scales, mapped into its plotting box (y upwards), and a
// flight's line through the points of its ticks.
#pragma once

#include "model/flight.h"
#include "model/graph_scale.h"
#include "model/surface.h"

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

}  // namespace view
