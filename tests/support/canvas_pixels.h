// Counting the pixels of one colour on a drawing surface.
#pragma once

#include "platform/core/raster_canvas.h"

inline int countPixels(const platform::RasterCanvas& c, model::Colour colour)
{
    int n = 0;
    for (int y = 0; y < c.deviceHeight(); ++y)
        for (int x = 0; x < c.deviceWidth(); ++x)
            n += c.pixel(x, y) == colour;
    return n;
}
