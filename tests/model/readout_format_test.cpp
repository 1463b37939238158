// "%1.2f" readouts, units, the locale separator and the range test.
#include "model/readout_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace model;

TEST(FormatFixed2, RoundingAndSign)
{
    // Halves round away from zero, and a result of zero loses its minus sign. The value is first
    // taken to 18 significant digits: 1000.005 is stored slightly low but becomes
    // 1000.00500000000000 there, so it rounds up, while 2.675 is still 2.67499999999999982 and
    // rounds down.
    struct Row { const char* name; double v; const char* expected; };
    const Row rows[] = {
        {"plain", 1.5, "1.50"},
        {"negative", -0.3, "-0.30"},
        {"exact half rounds up", 0.125, "0.13"},
        {"negative half rounds away", -0.125, "-0.13"},
        {"negative zero", -0.0, "0.00"},
        {"tiny negative rounds to zero", -0.004, "0.00"},
        {"third decimal 5 from 0.005", 0.005, "0.01"},
        {"just below 0.005", 0.0049999, "0.00"},
        {"carry through nines", 999.999, "1000.00"},
        {"carry at the sign", -9.999, "-10.00"},
        {"2.675 is stored below", 2.675, "2.67"},
        {"five metres", 5.0, "5.00"},
        {"no thousands separator", 123456.0, "123456.00"},
        {"18 digits decide, not the exact value", 1000.005, "1000.01"},
        {"large", 1e20, "100000000000000000000.00"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(formatFixed2(r.v, U'.'), r.expected);
    }
}

TEST(FormatFixed2, LocaleSeparator)
{
    EXPECT_EQ(formatFixed2(1.5, U','), "1,50");
    EXPECT_EQ(formatFixed2(-0.0, U','), "0,00");
    // The separator is a single code point but takes two bytes in the UTF-8 result.
    EXPECT_EQ(formatFixed2(2.25, U'\u066B'), "2\u066B25");  // Arabic decimal separator
    EXPECT_EQ(model::formatFixed(12.5, 0, U','), "13");      // no decimals, no separator
}

TEST(Readouts, UnitsAndRange)
{
    // The range test looks at the value before rounding, with both bounds excluded: 999.999 is
    // inside although it reads 1000.00, and 1000.0 is out. Out of range, the words replace both
    // number and unit.
    struct Row { const char* name; std::string text; const char* expected; };
    const Row rows[] = {
        {"position parameter", parameterReadout(1.5, "m", U'.'), "1.50 m"},
        {"velocity parameter", parameterReadout(-0.3, "m/s", U'.'), "-0.30 m/s"},
        {"czech comma", parameterReadout(-3.7, "m", U','), "-3,70 m"},
        {"x readout", positionReadout('x', 2.344, U'.', "m", "mimo rozsah"), "x = 2.34 m"},
        {"y negative zero", positionReadout('y', -0.0, U'.', "m", "mimo rozsah"), "y = 0.00 m"},
        {"just inside", positionReadout('x', 999.999, U'.', "m", "mimo rozsah"), "x = 1000.00 m"},
        {"1000 is out", positionReadout('x', 1000.0, U'.', "m", "mimo rozsah"), "x = mimo rozsah"},
        {"-1000 is out", positionReadout('y', -1000.0, U'.', "m", "mimo rozsah"), "y = mimo rozsah"},
        {"inside below", positionReadout('y', -999.99, U'.', "m", "mimo rozsah"), "y = -999.99 m"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.text, r.expected);
    }
}

// The 18-digit rounding agrees with printf's "%.17Le" on every magnitude a
// readout can show, near powers of ten and halves included.
TEST(Significant18, AgreesWithPrintf)
{
    std::vector<double> values = {0.001, 0.125, 0.5, 1.0, 2.675, 9.995, 10.0, 99.99999999999999, 100.0, 999.999,
                                  999.9999999999999, 1000.005 - 1000.0, 0.3, 1.5};
    // The neighbours on each side of a power of ten are where the exponent changes: just below 10
    // it is 0, at 10 it is 1.
    for (int p = -3; p <= 2; ++p) {
        const double ten = std::pow(10.0, p);
        values.insert(values.end(), {ten, std::nextafter(ten, 0.0), std::nextafter(ten, 1e9)});
    }
    // A fixed seed keeps the values the same from run to run, so a failure can be repeated.
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> exponent(-3.0, 3.0);
    for (int i = 0; i < 200000; ++i)
        values.push_back(std::pow(10.0, exponent(random)));
    // Runs from 0 to 99.995 in steps of 0.005. Zero is included, so it must give eighteen zeros
    // and exponent 0, as printf does.
    for (int i = 0; i < 20000; ++i)  // hundredths and their halves, as the readouts step
        values.push_back(i / 200.0);
    // Counts every mismatch but prints only the first five, so a broken rounding doesn't flood the
    // log with over 200,000 failures.
    int wrong = 0;
    for (const double v : values) {
        const long double magnitude = std::fabs(static_cast<long double>(v));
        char buf[64];
        // One digit before the point and 17 after it make the 18 significant digits.
        std::snprintf(buf, sizeof buf, "%.17Le", magnitude);
        std::string digits;
        const char* p = buf;
        // Keeps digits only, which skips the decimal separator, and stops at the 'e'. p + 1 is
        // then the signed exponent that atoi reads: "-03" becomes -3.
        for (; *p && *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9')
                digits += *p;
        const SignificantDigits s = significant18(v);
        if (s.digits != digits || s.exponent != std::atoi(p + 1)) {
            if (++wrong <= 5)
                ADD_FAILURE() << buf << " but " << s.digits << "e" << s.exponent;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The slow clock's three decimals, rounded as the readouts' two.
TEST(ReadoutFormat, ThreeDecimals)
{
    struct Row { double v; const char* text; };
    // The first value is a thousand steps at speed 0. -0.0004 rounds to zero and drops its sign,
    // and -2.0005 rounds away from zero to -2.001.
    const Row rows[] = {
        {1.0000000474974513, "1.000"}, {0.0015, "0.002"}, {-0.0004, "0.000"}, {12.3456, "12.346"}, {-2.0005, "-2.001"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(model::formatFixed(r.v, 3, U'.'), r.text) << r.v;
}
