#pragma once
// A time mark's shape, drawn with the surface's pen and brush: where the
// plot marks a flight, and where the measurement panel names the flight.

#include "model/palette.h"
#include "model/surface.h"

namespace view {

// In a box of size px around centre; a triangle reaches a little beyond it,
// as small as a dot its corners would be lost.
void drawMarkShape(model::Surface& s, model::MarkShape shape, model::PixelPoint centre, int size);

}  // namespace view
