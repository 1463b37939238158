// The plot's edge in pixels: whether a tick's trail point lies on the plot,
// and the ticks at which the body crosses the edge, out of the plot or back.
#pragma once

#include "model/surface.h"

namespace view {

// On a plot of width × height pixels: the point is one of its pixels.
bool onPlot(model::PixelPoint trail, int width, int height);

enum class EdgeCrossing { None, Left, Back };

// Where the body was at the last tick, so that leaving the plot and coming
// back are each told once, at the tick they happen, not at every tick.
class PlotEdge {
public:
    // A flight starts on the plot.
    void restart() { onPlot_ = true; }
    EdgeCrossing feed(model::PixelPoint trail, int width, int height);

private:
    bool onPlot_ = true;
};

}  // namespace view
