/*
 * Scales metres to pixel offsets and places points and controls by them. Horizontal offsets are
 * added to an origin, vertical ones subtracted, and the sum is truncated once.
 */
#include "plot_mapping.h"

namespace model {

Extended ScaledOffset(double metres) { return Extended(metres) * kScaleTimesTen * Extended(kTenth); }

double StoredOffset(double metres) { return static_cast<double>(ScaledOffset(metres)); }

int PlotPixelX(int originX, const Extended& offset) { return TruncToInt(originX + offset); }
int PlotPixelY(int originY, const Extended& offset) { return TruncToInt(originY - offset); }

int CentredLeft(int plotLeft, int originX, const Extended& offset, int width)
{
    // Widened before the addition, so two large ints cannot overflow. Base 110, offset 33.75 and
    // width 15 give 110 + 33.75 - 7 = 136.75, cut to 136.
    const Extended base = Extended(plotLeft) + originX;
    return TruncToInt(base + offset - width / 2);
}

int CentredTop(int plotTop, int originY, const Extended& offset, int height)
{
    const Extended base = Extended(plotTop) + originY;
    return TruncToInt(base - offset - height / 2);
}

int OriginFromMarker(int markerPos, int markerSize, int plotPos)
{
    return markerPos + markerSize / 2 - plotPos;
}

}  // namespace model
