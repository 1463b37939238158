#include "plot_mapping.h"

namespace model {

long double ScaledOffset(double metres)
{
    return static_cast<long double>(metres) * kScaleTimesTen * static_cast<long double>(kTenth);
}

double StoredOffset(double metres) { return static_cast<double>(ScaledOffset(metres)); }

int PlotPixelX(int originX, long double offset) { return TruncToInt(originX + offset); }
int PlotPixelY(int originY, long double offset) { return TruncToInt(originY - offset); }

int CentredLeft(int plotLeft, int originX, long double offset, int width)
{
    const long double base = static_cast<long double>(plotLeft) + originX;
    return TruncToInt(base + offset - width / 2);
}

int CentredTop(int plotTop, int originY, long double offset, int height)
{
    const long double base = static_cast<long double>(plotTop) + originY;
    return TruncToInt(base - offset - height / 2);
}

int OriginFromMarker(int markerPos, int markerSize, int plotPos)
{
    return markerPos + markerSize / 2 - plotPos;
}

}  // namespace model
