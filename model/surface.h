// The drawing operations the core needs from a canvas: a pen with a current
// position, a brush, lines and fills. Coordinates are pixels, y downwards.
#pragma once

#include <cstdint>

namespace model {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(PixelPoint, PixelPoint) = default;
};

// 0x00BBGGRR: blue in the high byte.
using Colour = std::uint32_t;

enum class PenStyle { Solid, Clear };

class Surface {
public:
    virtual ~Surface() = default;
    virtual void setPenColour(Colour c) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setPenStyle(PenStyle style) = 0;
    virtual void setBrushColour(Colour c) = 0;
    virtual void moveTo(PixelPoint p) = 0;
    // A line from the current position to p; the pen then rests at p.
    virtual void lineTo(PixelPoint p) = 0;
    // Left and top inclusive, right and bottom exclusive.
    virtual void fillRect(int left, int top, int right, int bottom) = 0;
    virtual void fillPolygon(const PixelPoint* points, int count) = 0;
    // The ellipse in the rectangle, filled with the brush, outlined by a
    // solid pen (its width measured inwards).
    virtual void drawEllipse(int left, int top, int right, int bottom) = 0;
};

}  // namespace model
