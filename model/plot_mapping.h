// Metres to pixels: 22.5 px per metre on both axes, y upwards in the world and
// downwards on screen. Every coordinate becomes a whole pixel by truncation
// toward zero, saturated to the int range.
#pragma once

#include "numeric.h"

namespace model {

// The scale is applied as ×225 then ×0.1 (the double nearest 0.1). Because that
// double lies slightly above 0.1, the extended product can carry a hair that
// decides the last pixel; keep this order.
constexpr long double kScaleTimesTen = 225;
constexpr double kTenth = 0.1;
// The nominal scale, 22.5 px per metre, as a double.
constexpr double kPixelsPerMetre = static_cast<double>(kScaleTimesTen * kTenth);

// Scaled offset in pixels, kept in extended precision (one-expression placements).
long double ScaledOffset(double metres);
// The same offset rounded to a double, as the tick stores it.
double StoredOffset(double metres);

// World offset to a pixel of the plot image.
int PlotPixelX(int originX, long double offset);
int PlotPixelY(int originY, long double offset);

// Left/Top of a control of the given size centred on a world offset: the integer
// sum first, then the offset, then the integer half-size, one truncation at the end.
int CentredLeft(int plotLeft, int originX, long double offset, int width);
int CentredTop(int plotTop, int originY, long double offset, int height);

// Plot origin from the centre of a control placed on the window.
int OriginFromMarker(int markerPos, int markerSize, int plotPos);

}  // namespace model
