#include "platform/core/marker.h"

namespace platform {

void drawMarker(RasterCanvas& canvas, model::Colour fill, model::Colour outline)
{
    // Clear around the circle: a colour neither of the circle's.
    model::Colour clear = 0x123456;
    while (clear == fill || clear == outline)
        ++clear;
    canvas.setTransparentColour(clear);
    canvas.setBrushColour(clear);
    canvas.fillRect(0, 0, canvas.width(), canvas.height());
    canvas.setPenStyle(model::PenStyle::Solid);
    canvas.setPenWidth(1);
    canvas.setPenColour(outline);
    canvas.setBrushColour(fill);
    canvas.drawEllipse(0, 0, canvas.width(), canvas.height());
}

}  // namespace platform
