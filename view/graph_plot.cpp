#include "graph_plot.h"

#include <algorithm>
#include <cmath>

namespace view {

namespace {

// Where v lies between from and to, as a whole pixel of a span this long.
int along(double v, const model::AxisScale& s, int pixels)
{
    const double fraction = (v - s.from) / (s.to - s.from);
    const double clamped = std::clamp(fraction, -1.0, 2.0);  // a value beyond the scale stays near its edge
    return static_cast<int>(std::lround(clamped * (pixels - 1)));
}

}  // namespace

model::PixelPoint graphPoint(const GraphBox& box, const GraphScales& scales, double t, double value)
{
    return {box.left + along(t, scales.t, box.width),
            box.top + box.height - 1 - along(value, scales.value, box.height)};
}

std::vector<model::PixelPoint> graphLine(const model::Flight& flight, model::GraphQuantity q, const GraphBox& box,
                                         const GraphScales& scales)
{
    std::vector<model::PixelPoint> line;
    flight.forEachTick([&](std::size_t, const model::BodyState& s) {
        const model::PixelPoint p = graphPoint(box, scales, s.t, model::valueOf(s, q));
        if (line.empty() || !(line.back() == p))
            line.push_back(p);
    });
    return line;
}

}  // namespace view
