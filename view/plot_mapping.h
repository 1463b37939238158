// Metres to pixels: 22.5 px per metre on both axes, y upwards in the world and
// downwards on screen. Every coordinate becomes a whole pixel by truncation
// toward zero, saturated to the int range.
#pragma once

#include "model/numeric.h"

namespace view {

// The scale is applied as ×225 then ×0.1 (the double nearest 0.1). Because that
// double lies slightly above 0.1, the extended product can carry a hair that
// decides the last pixel; keep this order.
constexpr int kScaleTimesTen = 225;
constexpr double kTenth = 0.1;
// The nominal scale, 22.5 px per metre, as a double (225 × 0.1 rounds to it).
constexpr double kPixelsPerMetre = 22.5;

// Scaled offset in pixels, kept in extended precision (one-expression placements).
model::Extended scaledOffset(double metres);
// The same offset rounded to a double, as the tick stores it.
double storedOffset(double metres);

// World offset to a pixel of the plot image.
int plotPixelX(int originX, const model::Extended& offset);
int plotPixelY(int originY, const model::Extended& offset);

// Left/Top of a control of the given size centred on a world offset: the integer
// sum first, then the offset, then the integer half-size, one truncation at the end.
int centredLeft(int plotLeft, int originX, const model::Extended& offset, int width);
int centredTop(int plotTop, int originY, const model::Extended& offset, int height);

// Plot origin from the centre of a control placed on the window.
int originFromMarker(int markerPos, int markerSize, int plotPos);

}  // namespace view
