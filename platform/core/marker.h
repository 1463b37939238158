// The body's marker as the desktop's painter draws it (a filled circle with a
// one-pixel outline inside its rectangle), for back ends without that painter.
#pragma once

#include "platform/core/raster_canvas.h"

namespace platform {

// Draws the marker filling a canvas of the marker's size; the rest stays as it was.
void drawMarker(RasterCanvas& canvas, model::Colour fill, model::Colour outline);

}  // namespace platform
