/*
 * Builds the readout texts digit by digit. A magnitude is printed to 18 significant digits, cut
 * after the wanted decimals and rounded on the next digit alone; formatFixed then adds padding,
 * sign and separator. The parameter and position readouts add the unit, the latter giving words
 * instead when the value is out of range.
 */
#include "readout_format.h"

#include "numeric.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace model {

namespace {

constexpr int kSignificantDigits = 18;

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Adds one to a string of decimal digits, carrying through nines.
void increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached only when the digits were all nines: 999 has become 000 and now turns into 1000.
    digits.insert(digits.begin(), '1');
}

// The magnitude times 10^decimals, truncated after the 18-digit rounding,
// and rounded up where the digit after the last decimal says so.
std::string scaledDigits(double magnitude, int decimals)
{
    const SignificantDigits significant = significant18(magnitude);
    const std::string& mantissa = significant.digits;
    const int exponent = significant.exponent;

    // Number of digits of the integer magnitude×100.
    const int kept = exponent + 1 + decimals;
    // The double nearest 1.005 lies just below it, so its digits start 100499; with two decimals
    // three are kept, the decider is 4 and the result is 100, shown as 1.00.
    std::string digits;
    char decider = '0';
    // The first significant digit lies past the last decimal. With two decimals 0.006 has exponent
    // -3, so kept is 0, the 6 decides and 0 becomes 1; for 0.0006 kept is -1 and the decider stays
    // 0.
    if (kept <= 0) {
        digits = "0";
        if (kept == 0)
            decider = mantissa[0];
    } else {
        for (int i = 0; i < kept; ++i)
            digits += i < kSignificantDigits ? mantissa[static_cast<std::size_t>(i)] : '0';
        if (kept < kSignificantDigits)
            decider = mantissa[static_cast<std::size_t>(kept)];
    }
    if (decider >= '5')
        increment(digits);
    return digits;
}

}  // namespace

SignificantDigits significant18(double magnitude)
{
    SignificantDigits out;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, magnitude);
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            out.digits += *p;
    out.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    return out;
}

std::string formatFixed2(double v, char32_t decimalSeparator) { return formatFixed(v, 2, decimalSeparator); }

std::string formatFixed(double v, int decimals, char32_t decimalSeparator)
{
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v < 0 ? "-INF" : "INF";

    const auto kDecimals = static_cast<std::size_t>(decimals);
    std::string digits = v == 0 ? std::string("0") : scaledDigits(std::fabs(v), decimals);
    // Leaves at least one digit before the separator: 0.05 yields 5, padded to 005 and written
    // 0.05.
    if (digits.size() < kDecimals + 1)
        digits.insert(0, kDecimals + 1 - digits.size(), '0');

    // Tested after rounding, so -0.004 loses its minus sign and shows 0.00.
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (std::signbit(v) && !isZero)
        out += '-';
    out.append(digits, 0, digits.size() - kDecimals);
    if (kDecimals > 0) {
        appendUtf8(out, decimalSeparator);
        out.append(digits, digits.size() - kDecimals, kDecimals);
    }
    return out;
}

bool isOutOfRange(double v) { return absValue(v) >= kReadoutLimit; }

std::string parameterReadout(double v, std::string_view unit, char32_t decimalSeparator)
{
    std::string out = formatFixed2(v, decimalSeparator);
    out += ' ';
    out += unit;
    return out;
}

std::string positionReadout(char axis, double v, char32_t decimalSeparator, std::string_view unit,
                            std::string_view outOfRange)
{
    std::string out(1, axis);
    out += " = ";
    // The unrounded value is compared, so 999.999 still passes and reads 1000.00; NaN passes as
    // well and reads NAN.
    if (isOutOfRange(v))
        return out.append(outOfRange);
    return out + formatFixed2(v, decimalSeparator) + " " + std::string(unit);
}

}  // namespace model
