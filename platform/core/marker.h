// The body's marker: a filled circle with a one-pixel outline inside its
// rectangle, on a transparent surface of the marker's size.
#pragma once

#include "platform/core/raster_canvas.h"

namespace platform {

void drawMarker(RasterCanvas& canvas, model::Colour fill, model::Colour outline);

}  // namespace platform
