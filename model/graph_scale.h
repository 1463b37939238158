// The measurement panel's graphs in seconds and metres: x, y, vx and vy
// against the clock of every flight shown, each axis over round values, and
// what a screen reader says of each graph.
#pragma once

#include "flight.h"

#include <string>
#include <string_view>
#include <vector>

namespace model {

enum class GraphQuantity { X, Y, VX, VY };

double valueOf(const BodyState& s, GraphQuantity q);
std::string_view graphSymbol(GraphQuantity q);  // "x", "vy"
std::string_view graphUnit(GraphQuantity q);    // "m", "m/s"

// The smallest and largest of the values taken in; empty before the first.
struct Extent {
    double min = 0, max = 0;
    bool empty = true;

    void include(double v);
};

struct GraphExtents {
    Extent t, value;

    void include(const BodyState& s, GraphQuantity q);
};

// Over every tick of the flights.
GraphExtents graphExtents(const std::vector<Flight>& flights, GraphQuantity q);

// An axis from one round value to another, numbered every step (1, 2 or 5
// times a power of ten), about five steps long; its ends lie within a
// millionth of a step of the values.
struct AxisScale {
    double from = 0, to = 1, step = 1;
    int decimals = 0;  // of the step's numbers

    int tickCount() const;
    double tick(int i) const;
};

// Round values around min and max; a single value, or none, gets an axis
// around it.
AxisScale roundScale(const Extent& e);

// A number as the graphs say it and show it: at most these decimals (the
// descriptions' two, a scale's step's), no trailing zeros, a minus sign
// that is read as one.
std::string spokenNumber(double v, char32_t decimalSeparator, int decimals = 2);

// A number as physics writes it where its digits do not fit: a mantissa of
// at most so many significant digits (no trailing zeros) times a power of
// ten in superscript digits, "1,9·10¹⁰", "−3·10⁸", "2·10⁻⁵"; zero is "0".
std::string powerOfTenNumber(double v, char32_t decimalSeparator, int significant = 15);

}  // namespace model
