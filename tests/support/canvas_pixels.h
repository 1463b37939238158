// Counting the pixels of one colour on a drawing surface.
#pragma once

#include "model/surface.h"
#include "platform/qt/drawing/canvas.h"

inline int CountPixels(const platform::qt::Canvas& c, model::Colour colour)
{
    int n = 0;
    for (int y = 0; y < c.image().height(); ++y)
        for (int x = 0; x < c.image().width(); ++x)
            n += c.pixel(x, y) == colour;
    return n;
}
