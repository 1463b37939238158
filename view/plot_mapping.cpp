/*
 * Scales metres to pixel offsets in extended precision and places them around an origin,
 * truncating once at the end. Screen y subtracts the offset because it grows downwards.
 */
#include "plot_mapping.h"

namespace view {

using namespace model;

Extended scaledOffset(double metres) { return Extended(metres) * kScaleTimesTen * Extended(kTenth); }

double storedOffset(double metres) { return static_cast<double>(scaledOffset(metres)); }

int plotPixelX(int originX, const Extended& offset) { return truncToInt(originX + offset); }
int plotPixelY(int originY, const Extended& offset) { return truncToInt(originY - offset); }

int centredLeft(int plotLeft, int originX, const Extended& offset, int width)
{
    const Extended base = Extended(plotLeft) + originX;
    // The half-size is an integer division: a width of 9 takes off 4.
    return truncToInt(base + offset - width / 2);
}

int centredTop(int plotTop, int originY, const Extended& offset, int height)
{
    const Extended base = Extended(plotTop) + originY;
    return truncToInt(base - offset - height / 2);
}

int originFromMarker(int markerPos, int markerSize, int plotPos)
{
    // Marker at 100, size 9, plot at 20: 100 + 4 - 20 = 84.
    return markerPos + markerSize / 2 - plotPos;
}

}  // namespace view
