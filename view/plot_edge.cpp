/*
 * Tests a trail point against the plot's half-open pixel bounds and reports a crossing only when
 * the result differs from the previous call's, so ticks must be fed in order.
 */
#include "plot_edge.h"

namespace view {

bool onPlot(model::PixelPoint trail, int width, int height)
{
    return trail.x >= 0 && trail.x < width && trail.y >= 0 && trail.y < height;
}

EdgeCrossing PlotEdge::feed(model::PixelPoint trail, int width, int height)
{
    const bool on = onPlot(trail, width, height);
    if (on == onPlot_)
        return EdgeCrossing::None;
    onPlot_ = on;
    return on ? EdgeCrossing::Back : EdgeCrossing::Left;
}

}  // namespace view
