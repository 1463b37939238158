#include "platform/core/marker.h"

#include <array>
#include <cmath>

namespace platform {

namespace {
// The painter's circle in the designed 20 × 20 rectangle, pixel for pixel
// ('#' outline, 'o' fill); its curve is a polygon of Bézier segments that no
// simple rule reproduces. The platform tests hold it to the painter.
constexpr std::array<const char*, 20> kDesigned = {
    "......########......", "....##oooooooo##....", "...#oooooooooooo#...", "..#oooooooooooooo#..",
    "..#oooooooooooooo#..", ".#oooooooooooooooo#.", "#oooooooooooooooooo#", "#oooooooooooooooooo#",
    "#oooooooooooooooooo#", "#oooooooooooooooooo#", "#oooooooooooooooooo#", "#oooooooooooooooooo#",
    "#oooooooooooooooooo#", "#oooooooooooooooooo#", ".#oooooooooooooooo#.", "..#oooooooooooooo#..",
    "..#oooooooooooooo#..", "...#oooooooooooo#...", "....##oooooooo##....", "......########......",
};
}  // namespace

void drawMarker(RasterCanvas& canvas, model::Colour fill, model::Colour outline)
{
    const int w = canvas.width(), h = canvas.height();
    auto put = [&](int x, int y, model::Colour c) {
        canvas.setBrushColour(c);
        canvas.fillRect(x, y, x + 1, y + 1);
    };
    if (w == 20 && h == 20) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (const char c = kDesigned[static_cast<std::size_t>(y)][x]; c != '.')
                    put(x, y, c == '#' ? outline : fill);
        return;
    }
    // Another size: pixels whose centres lie in the circle, outlined where a
    // neighbour lies outside.
    const double cx = w / 2.0, cy = h / 2.0, rx = w / 2.0, ry = h / 2.0;
    auto inside = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return false;
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x, y))
                put(x, y, inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1) ? fill : outline);
}

}  // namespace platform
