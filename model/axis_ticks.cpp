/*
 * Works out an axis label from its index by integer arithmetic.
 */
#include "axis_ticks.h"

namespace model {

AxisTick tickForIndex(int index)
{
    if (index == 0)
        return {Axis::Origin, 0, "0"};
    // Index 6 gives i = 5: sign -1, value -10, pair 2, hence the y axis.
    const int i = index - 1;
    const int sign = i / 4 == 0 ? 1 : -1;
    const int value = sign * (i % 2 + 1) * 5;
    const Axis axis = (i / 2 == 0 || i / 2 == 3) ? Axis::X : Axis::Y;
    return {axis, value, std::to_string(value)};
}

}  // namespace model
