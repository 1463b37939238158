/*
 * Finds the range of a quantity over whole flights, fits a round-numbered axis to a range, and
 * writes numbers as text. graphExtents replays each flight's ticks into a pair of extents;
 * roundScale turns one extent into an AxisScale, whose tick and tickCount then give the numbers
 * along it. Both number writers get the decimal separator through formatFixed.
 */
#include "graph_scale.h"

#include "readout_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace model {

double valueOf(const BodyState& s, GraphQuantity q)
{
    switch (q) {
    case GraphQuantity::X: return s.x;
    case GraphQuantity::Y: return s.y;
    case GraphQuantity::VX: return s.vx;
    case GraphQuantity::VY: return s.vy;
    }
    return 0;
}

std::string_view graphSymbol(GraphQuantity q)
{
    switch (q) {
    case GraphQuantity::X: return "x";
    case GraphQuantity::Y: return "y";
    case GraphQuantity::VX: return "vx";
    case GraphQuantity::VY: return "vy";
    }
    return "";
}

std::string_view graphUnit(GraphQuantity q)
{
    return q == GraphQuantity::X || q == GraphQuantity::Y ? "m" : "m/s";
}

// NaN and infinities are skipped, so an extent that meets nothing else stays empty.
void Extent::include(double v)
{
    if (!std::isfinite(v))
        return;
    if (empty) {
        min = max = v;
        empty = false;
    } else {
        min = std::min(min, v);
        max = std::max(max, v);
    }
}

void GraphExtents::include(const BodyState& s, GraphQuantity q)
{
    t.include(s.t);
    value.include(valueOf(s, q));
}

GraphExtents graphExtents(const std::vector<Flight>& flights, GraphQuantity q)
{
    GraphExtents e;
    for (const Flight& f : flights)
        f.forEachTick([&](std::size_t, const BodyState& s) { e.include(s, q); });
    return e;
}

// Rounded, since the quotient may fall just short of a whole number; the one added counts the far
// end.
int AxisScale::tickCount() const { return static_cast<int>(std::lround((to - from) / step)) + 1; }

// Multiplying from the start keeps rounding errors from adding up tick by tick.
double AxisScale::tick(int i) const { return from + i * step; }

// For 0 to 12 the raw step is 2.4, so the factor is 2 and the step 2: the axis runs from 0 to 12
// with seven ticks.
AxisScale roundScale(const Extent& e)
{
    double low = e.empty ? 0 : e.min, high = e.empty ? 1 : e.max;
    // Widening a range this narrow also keeps the raw step above zero, which the logarithm below
    // needs.
    if (high - low < 1e-9 * std::max(1.0, std::fabs(low))) {
        // One value: an axis a unit, or a tenth of the value, either side.
        const double around = std::max(1.0, std::fabs(low) / 10);
        low -= around;
        high += around;
    }
    const double raw = (high - low) / 5;
    const int power = static_cast<int>(std::floor(std::log10(raw)));
    const double unit = std::pow(10.0, power);
    const double fraction = raw / unit;
    // The round step nearest: from three to about ten steps, ends included.
    const double factor = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
    AxisScale s;
    s.step = factor * unit;
    // A factor of 10 lifts the step one power, so it needs one decimal fewer: a raw 0.08 has power
    // -2 but gives step 0.1 and one decimal.
    s.decimals = std::max(0, -(factor == 10 ? power + 1 : power));
    // A hair over a round value (the clock's single-precision steps) stays on it.
    const double slack = s.step * 1e-6;
    s.from = std::floor((low + slack) / s.step) * s.step;
    s.to = std::ceil((high - slack) / s.step) * s.step;
    // Keeps the axis at least one step long if both ends round to the same value.
    if (s.to <= s.from)
        s.to = s.from + s.step;
    return s;
}

std::string spokenNumber(double v, char32_t decimalSeparator, int decimals)
{
    std::string text = formatFixed(v, decimals, decimalSeparator);
    // The decimals end the text: their trailing zeros go, and the separator
    // with them when all do.
    if (decimals > 0) {
        // With two decimals, "1.50" has its fraction at 2 and keeps 3 characters, "1.5"; "2.00"
        // keeps no decimal, so it is cut at the separator to "2".
        const std::size_t fraction = text.size() - static_cast<std::size_t>(decimals);
        const std::size_t kept = text.find_last_not_of('0') + 1;
        text.resize(kept > fraction ? kept : text.find_first_not_of("-0123456789"));
    }
    // Done last, because the cut above looks for the ASCII minus.
    if (text.starts_with('-'))
        text.replace(0, 1, "\u2212");
    return text;
}

std::string powerOfTenNumber(double v, char32_t decimalSeparator, int significant)
{
    if (!std::isfinite(v) || v == 0)
        return spokenNumber(v, decimalSeparator);
    char printed[64];
    // The format prints one digit before the point, hence a precision one below the significant
    // digits.
    std::snprintf(printed, sizeof printed, "%.*e", std::clamp(significant, 1, 17) - 1, std::fabs(v));
    // Its digits only: the C library's point follows the process's locale.
    const char* p = printed;
    std::string digits;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    // Trailing zeros go, but the leading digit stays for the mantissa.
    digits.erase(std::max<std::size_t>(1, digits.find_last_not_of('0') + 1));
    std::string text = std::signbit(v) ? "\u2212" : "";
    text += digits[0];
    if (digits.size() > 1) {
        const std::string zero = formatFixed(0, 1, decimalSeparator);  // the separator as the readouts write it
        // Dropping the first and last character of the formatted zero leaves the separator,
        // however many bytes it takes.
        text += zero.substr(1, zero.size() - 2) + digits.substr(1);
    }
    static constexpr const char* kSuperscripts[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                    "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    text += "\u00B710";
    // The loop above stopped at the 'e', so the signed exponent starts one character on.
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    if (exponent < 0)
        text += "\u207B";
    for (char d : std::to_string(std::abs(exponent)))
        text += kSuperscripts[d - '0'];
    return text;
}

}  // namespace model
