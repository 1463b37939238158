// The extended arithmetic the pixel results depend on: a 64-bit significand,
// a 15-bit exponent, round to nearest even, as the x87 computes. On x86 that
// is the hardware's long double; elsewhere (arm64: binary128, MSVC: double,
// WebAssembly: binary128) the same results come from software.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cfloat>
#include <cstdint>
#include <limits>

namespace model {

using SoftExtended = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void, std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && !defined(KINOVRA_SOFT_EXTENDED)
// The hardware where it has the format: several times faster than the
// software type (bench/model_bench).
using Extended = long double;
#else
using Extended = SoftExtended;
#endif

// Boost counts the exponent of 1.f × 2^e, C of 0.1f × 2^e: one less each.
static_assert(std::numeric_limits<SoftExtended>::digits == 64 &&
                  std::numeric_limits<SoftExtended>::max_exponent == 16383 &&
                  std::numeric_limits<SoftExtended>::min_exponent == -16382,
              "the software type must have the x87's 64-bit significand and 15-bit exponent");

}  // namespace model
