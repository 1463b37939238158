// Texts of the numeric readouts: "%1.2f" with the locale's decimal separator,
// parameter readouts with their units and the live position readouts.
#pragma once

#include <string>
#include <string_view>

namespace model {

// Positions at or beyond this many metres are shown as out of range.
constexpr double kReadoutLimit = 1000.0;

// Fixed notation, two decimals, no thousands separators. The magnitude is taken
// to 18 significant digits and only the digit after the second decimal decides
// the rounding (5 and above rounds up). A result of zero carries no minus sign.
std::string formatFixed2(double v, char32_t decimalSeparator);
// The same with 1 to 6 decimals.
std::string formatFixed(double v, int decimals, char32_t decimalSeparator);

bool isOutOfRange(double v);

// A non-negative magnitude rounded to 18 significant digits as printf's
// "%.17e" rounds it (to nearest, ties to even): the 18 digits and the
// decimal exponent of the first. The magnitude is a double, so its extended
// form is the same number: nothing here depends on the extended arithmetic.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};
SignificantDigits significant18(double magnitude);

// "1.50 m", "-0.30 m/s".
std::string parameterReadout(double v, std::string_view unit, char32_t decimalSeparator);
// "x = 2.34 m", or "x = " and the words for a value beyond the readouts' range.
std::string positionReadout(char axis, double v, char32_t decimalSeparator, std::string_view unit,
                            std::string_view outOfRange);

}  // namespace model
