/*
 * Gives a double's magnitude and cuts an extended value to an int.
 */
#include "numeric.h"

#include <cmath>

namespace model {

double absValue(double v) { return v < 0 ? -v : v; }

int truncToInt(const Extended& v)
{
    using std::isnan;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // NaN and the limits are settled first, since casting a value outside int is undefined.
    if (isnan(v))
        return 0;
    if (v >= Extended(kMax))
        return kMax;
    if (v <= Extended(kMin))
        return kMin;
    return static_cast<int>(v);
}

}  // namespace model
