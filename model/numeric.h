// Small numeric helpers shared by the model: the absolute value and the
// truncation of a coordinate to whole pixels.
#pragma once

#include "extended.h"

namespace model {

double absValue(double v);

// Truncates toward zero; values beyond the int range saturate, NaN gives 0.
int truncToInt(const Extended& v);

}  // namespace model
