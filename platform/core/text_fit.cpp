/*
 * Searches heights from the designed one downwards, a pixel at a time, and stops at the first that
 * works: one pass for the whole text on a single line, then one for wrapped lines. All measuring
 * goes through the caller's two functions, so the result follows the caller's fonts. Only the
 * wrapped pass looks at the height of the box.
 */
#include "platform/core/text_fit.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Words laid greedily on lines of at most the width; a word longer than the
// width stands on a line of its own.
std::vector<std::string> wrapped(std::string_view text, int pixels, double width, const MeasureWidth& measure)
{
    std::vector<std::string> lines;
    std::string line;
    // The end of the text counts as a last space, after which the position passes the size and the
    // loop ends. Spaces in a row give empty words, so they shrink to one.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t space = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, space - at);
        at = space + 1;
        if (word.empty())
            continue;
        const std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (!line.empty() && measure(longer, pixels) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

}  // namespace

int smallestLegible(int pixels)
{
    // 20 gives 15; 10 gives 8, the floor; 6 stays 6, since the outer minimum keeps the result from
    // exceeding the designed height.
    return std::min(pixels, std::max(static_cast<int>(std::lround(pixels * 0.75)), 8));
}

FittedText fitText(std::string_view text, int pixels, double width, double height, const MeasureWidth& measure,
                   const MeasureLine& lineHeight)
{
    const int smallest = smallestLegible(pixels);
    for (int p = pixels; p >= smallest; --p) {
        if (measure(text, p) <= width)
            return {p, {std::string(text)}};
    }
    for (int p = pixels; p >= smallest; --p) {
        std::vector<std::string> lines = wrapped(text, p, width, measure);
        const bool linesFit = std::all_of(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return measure(l, p) <= width; });
        // A single line has already had its chance above. An overlong word fails the width test
        // here, which leads to a smaller height.
        if (lines.size() > 1 && linesFit && static_cast<double>(lines.size()) * lineHeight(p) <= height)
            return {p, std::move(lines)};
    }
    return {smallest, {std::string(text)}, false};
}

}  // namespace platform
