/*
 * Draws a time mark as an ellipse or a filled polygon, all placed from one box whose left top
 * corner is the centre less half the size, rounded down.
 */
#include "view/mark_shape.h"

namespace view {

void drawMarkShape(model::Surface& s, model::MarkShape shape, model::PixelPoint centre, int size)
{
    const int left = centre.x - size / 2, top = centre.y - size / 2;
    switch (shape) {
    case model::MarkShape::Circle: s.drawEllipse(left, top, left + size, top + size); break;
    case model::MarkShape::Square: {
        const model::PixelPoint square[] = {{left, top}, {left + size, top}, {left + size, top + size}, {left, top + size}};
        s.fillPolygon(square, 4);
        break;
    }
    case model::MarkShape::Triangle: {
        // With centre (10, 10) and size 4 the apex is (10, 6) and the base runs from x 6 to 14 at
        // y 13.
        const model::PixelPoint triangle[] = {
            {centre.x, top - 2}, {left + size + 2, top + size + 1}, {left - 2, top + size + 1}};
        s.fillPolygon(triangle, 3);
        break;
    }
    }
}

}  // namespace view
