// How a text too long for its designed box is fitted into it, the same on
// both faces; each face measures with its own fonts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FittedText {
    int pixels = 0;                  // the font's character height to draw at
    std::vector<std::string> lines;  // one unless it had to wrap
    bool fits = true;                // false: even the smallest font overflows
};

// The width in px of a text at a character height, and a line's height.
using MeasureWidth = std::function<double(std::string_view text, int pixels)>;
using MeasureLine = std::function<double(int pixels)>;

// The smallest character height a text is shrunk to: three quarters of its
// designed height, not below 8 px (nor above the designed height).
int smallestLegible(int pixels);

// The text at its designed height where it fits the width; else at the
// largest height down to the smallest legible where it fits on one line;
// else wrapped between words at the largest height whose lines all fit the
// width and together the height; else on one line at the smallest height.
FittedText fitText(std::string_view text, int pixels, double width, double height, const MeasureWidth& measure,
                   const MeasureLine& lineHeight);

}  // namespace platform
