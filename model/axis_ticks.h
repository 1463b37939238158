// The value labels of the coordinate cross: "0" at the origin and ±5, ±10 m
// on each axis.
#pragma once

#include <string>

namespace model {

constexpr int kTickLabelCount = 9;

enum class Axis { Origin, X, Y };

struct AxisTick {
    Axis axis;
    int value;  // m
    std::string text;
};

// Index 0 is the origin; 1…8 follow x +5, x +10, y +5, y +10, y -5, y -10, x -5, x -10.
AxisTick tickForIndex(int index);

}  // namespace model
