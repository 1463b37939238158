/*
 * Draws an arrow on a surface and computes its geometry. DrawArrow strokes the shaft, then fills
 * the triangle from arrowHead, which adds the end point to corner offsets that headCorners derives
 * from arrowAngle. Rounding to double and truncation happen at fixed stages, and the head's pixels
 * depend on them.
 */
#include "arrow.h"

#include "model/colours.h"
#include "model/numeric.h"
#include "model/vector2d.h"

#include <cmath>
#include <cstddef>

namespace view {

using namespace model;

namespace {
TVector2D difference(PixelPoint from, PixelPoint to)
{
    // Widened to double before subtracting, so far-apart coordinates can't overflow an int.
    return TVector2D(static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y);
}
}  // namespace

double arrowAngle(PixelPoint from, PixelPoint to)
{
    const TVector2D d = difference(from, to);
    // Stays in force for a vertical shaft, where the division below is skipped.
    double theta = kHalfPi;
    if (d.x != 0) {
        const double quotient = absValue(d.y / d.x);
        using std::atan;
        theta = static_cast<double>(atan(Extended(quotient)));
    }
    const Extended lt = theta;
    // The acute angle is unfolded by quadrant, and the first match wins on an axis: (-3, 3) gives
    // π - π/4 = 3π/4, and (0, -5) gives π + π/2 = 3π/2.
    if (d.x >= 0 && d.y >= 0)
        return theta;
    if (d.x <= 0 && d.y >= 0)
        return static_cast<double>(kPi - lt);
    if (d.x <= 0 && d.y <= 0)
        return static_cast<double>(kPi + lt);
    return static_cast<double>(kTwoPi - lt);
}

namespace {
// The corners of the head relative to the end point, each offset truncated on
// its own; they depend only on the shaft's direction.
using Corners = std::array<std::array<Extended, 2>, 3>;

Corners headCorners(PixelPoint from, PixelPoint to)
{
    const double theta = arrowAngle(from, to);
    const double turns[3] = {0.0, kTwoThirdsPi, kFourThirdsPi};
    Corners corners;
    for (std::size_t k = 0; k < 3; ++k) {
        using std::cos, std::sin;
        const double phi = static_cast<double>(Extended(theta) + turns[k]);
        const Extended lphi = phi;
        // Truncated before the end point is added: for a shaft pointing along +x, 8·sin(2π/3) =
        // 6.93 becomes 6.
        corners[k] = {Extended(truncToInt(cos(lphi) * kHeadRadius)), Extended(truncToInt(sin(lphi) * kHeadRadius))};
    }
    return corners;
}
}  // namespace

std::array<PixelPoint, 3> arrowHead(PixelPoint from, PixelPoint to)
{
    const Corners corners = headCorners(from, to);
    std::array<PixelPoint, 3> head;
    for (std::size_t k = 0; k < 3; ++k)
        head[k] = PixelPoint{truncToInt(corners[k][0] + to.x), truncToInt(corners[k][1] + to.y)};
    return head;
}

void DrawArrow(Surface& canvas, PixelPoint from, PixelPoint to)
{
    canvas.setPenWidth(kArrowPenWidth);
    canvas.moveTo(from);
    canvas.lineTo(to);
    // A zero-length shaft has no direction for arrowAngle; this returns before the pen style is
    // touched.
    if (difference(from, to).Length() == 0)
        return;

    // Without an outline the 2-px pen can't widen the head.
    canvas.setPenStyle(PenStyle::Clear);
    const std::array<PixelPoint, 3> head = arrowHead(from, to);
    canvas.setBrushColour(kBlack);
    canvas.fillPolygon(head.data(), static_cast<int>(head.size()));
    canvas.setPenStyle(PenStyle::Solid);
}

}  // namespace view
