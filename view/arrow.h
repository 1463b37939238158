// An arrow: a 2-px shaft in the caller's pen colour with a filled black
// triangular head inscribed in an 8-px circle around the end point.
#pragma once

#include "model/surface.h"

#include <array>

namespace view {

constexpr double kHeadRadius = 8.0;  // px
constexpr int kArrowPenWidth = 2;    // px

// Angle constants as doubles; 2π/3 and 4π/3 are formed from π in double
// arithmetic, one ulp below the nearest doubles, and the head shapes depend on it.
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoThirdsPi = 2 * kPi / 3;
constexpr double kFourThirdsPi = 4 * kPi / 3;

// Screen direction of the shaft, clockwise from +x (y grows downwards), in [0, 2π].
// The shaft must not be of zero length.
double arrowAngle(model::PixelPoint from, model::PixelPoint to);

std::array<model::PixelPoint, 3> arrowHead(model::PixelPoint from, model::PixelPoint to);

// Leaves the pen solid and 2 px wide; the brush is black after a head was drawn.
void DrawArrow(model::Surface& canvas, model::PixelPoint from, model::PixelPoint to);

}  // namespace view
