/*
 * Draws an arrow as a line and a filled triangle whose corners lie around the end point. DrawArrow
 * strokes the line, then takes the corners from ArrowHead, which turns the direction found by
 * ArrowAngle to three angles.
 */
#include "arrow.h"

#include "colours.h"
#include "numeric.h"
#include "vector2d.h"

#include <cmath>

namespace model {

namespace {
TVector2D Difference(PixelPoint from, PixelPoint to)
{
    // Subtracting in double avoids the overflow an integer difference could have.
    return TVector2D(static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y);
}
}  // namespace

// The arctangent of the absolute quotient gives a first-quadrant angle, which the signs then
// unfold: for a difference of (-3, 3) it is π/4, returned as 3π/4. A zero d.x keeps π/2 and avoids
// the division.
double ArrowAngle(PixelPoint from, PixelPoint to)
{
    const TVector2D d = Difference(from, to);
    double theta = kHalfPi;
    if (d.x != 0) {
        const double quotient = Abs(d.y / d.x);
        theta = static_cast<double>(std::atan(static_cast<long double>(quotient)));
    }
    const long double lt = theta;
    // The tests overlap on the axes, so their order counts: (0, -1) fails the first two and gets π
    // + π/2 from the third.
    if (d.x >= 0 && d.y >= 0)
        return theta;
    if (d.x <= 0 && d.y >= 0)
        return static_cast<double>(kPi - lt);
    if (d.x <= 0 && d.y <= 0)
        return static_cast<double>(kPi + lt);
    return static_cast<double>(kTwoPi - lt);
}

std::array<PixelPoint, 3> ArrowHead(PixelPoint from, PixelPoint to)
{
    const double theta = ArrowAngle(from, to);
    const double turns[3] = {0.0, kTwoThirdsPi, kFourThirdsPi};
    std::array<PixelPoint, 3> head;
    for (int k = 0; k < 3; ++k) {
        // The sum is rounded to double before the cosine and sine, and a truncated pixel can
        // depend on that.
        const double phi = static_cast<double>(static_cast<long double>(theta) + turns[k]);
        const long double lphi = phi;
        // Each offset is truncated on its own before the end point is added.
        const long double dx = TruncToInt(std::cos(lphi) * kHeadRadius);
        const long double dy = TruncToInt(std::sin(lphi) * kHeadRadius);
        head[k] = PixelPoint{TruncToInt(dx + to.x), TruncToInt(dy + to.y)};
    }
    return head;
}

void DrawArrow(Surface& canvas, PixelPoint from, PixelPoint to)
{
    canvas.setPenWidth(kArrowPenWidth);
    canvas.moveTo(from);
    canvas.lineTo(to);
    // Equal end points give no direction, so there is no head; the pen style is still untouched
    // here.
    if (Difference(from, to).Length() == 0)
        return;

    canvas.setPenStyle(PenStyle::Clear);
    const std::array<PixelPoint, 3> head = ArrowHead(from, to);
    canvas.setBrushColour(kBlack);
    canvas.fillPolygon(head.data(), static_cast<int>(head.size()));
    canvas.setPenStyle(PenStyle::Solid);
}

}  // namespace model
