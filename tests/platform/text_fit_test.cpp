// The rule that fits a text too long for its box: as designed where it fits,
// else smaller down to the legible minimum, else on more lines where the
// box is tall enough, else at the minimum on one line, said not to fit.
#include "platform/core/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character half as wide as the font is high; a line 1.25 times as high.
double halfWide(std::string_view text, int pixels) { return static_cast<double>(text.size()) * pixels * 0.5; }
double line(int pixels) { return pixels * 1.25; }

struct Case {
    const char* what;
    const char* text;
    int pixels;
    double width, height;
    platform::FittedText expected;
};

const Case kCases[] = {
    {"fits as designed", "abcd efgh", 10, 45, 13, {10, {"abcd efgh"}}},
    {"a px smaller", "abcd efgh", 10, 44, 13, {9, {"abcd efgh"}}},
    {"down to three quarters", "abcd efgh", 12, 41, 15, {9, {"abcd efgh"}}},
    {"then on two lines at the largest size that takes them", "abcd efgh", 12, 24, 30, {12, {"abcd", "efgh"}}},
    {"two lines smaller", "abcd efgh", 12, 20, 25, {10, {"abcd", "efgh"}}},
    {"no room for lines: the minimum, not fitting", "abcd efgh", 12, 20, 15, {9, {"abcd efgh"}, false}},
    {"a word wider than the box: the minimum", "abcdefghij klm", 12, 20, 60, {9, {"abcdefghij klm"}, false}},
    {"never below 8 px", "abcdefghij", 10, 30, 13, {8, {"abcdefghij"}, false}},
    {"a small font is not shrunk", "abcdefghij", 8, 30, 10, {8, {"abcdefghij"}, false}},
    {"lines filled greedily", "ab cd ef gh", 10, 25, 40, {10, {"ab cd", "ef gh"}}},
};

TEST(TextFit, Table)
{
    for (const Case& c : kCases) {
        const platform::FittedText got = platform::fitText(c.text, c.pixels, c.width, c.height, halfWide, line);
        EXPECT_EQ(got.pixels, c.expected.pixels) << c.what;
        EXPECT_EQ(got.lines, c.expected.lines) << c.what;
        EXPECT_EQ(got.fits, c.expected.fits) << c.what;
    }
}

}  // namespace
