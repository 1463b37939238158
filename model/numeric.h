// Small numeric helpers shared by the model: the absolute value and the
// truncation of a coordinate to whole pixels.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the pixel results need the 80-bit extended long double (64-bit significand), as on x86-64 with GCC");

namespace model {

double Abs(double v);

// Truncates toward zero; values beyond the int range saturate, NaN gives 0.
int TruncToInt(long double v);

}  // namespace model
