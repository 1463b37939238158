#include "numeric.h"

#include <cmath>

namespace model {

double Abs(double v) { return v < 0 ? -v : v; }

int TruncToInt(long double v)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<long double>(kMax))
        return kMax;
    if (v <= static_cast<long double>(kMin))
        return kMin;
    return static_cast<int>(v);
}

}  // namespace model
