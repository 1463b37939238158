// "%1.2f" readouts, units, the locale separator and the range test.
#include "model/readout_format.h"

#include <gtest/gtest.h>

using namespace model;

TEST(FormatFixed2, RoundingAndSign)
{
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
        EXPECT_EQ(FormatFixed2(r.v, U'.'), r.expected);
    }
}

TEST(FormatFixed2, LocaleSeparator)
{
    EXPECT_EQ(FormatFixed2(1.5, U','), "1,50");
    EXPECT_EQ(FormatFixed2(-0.0, U','), "0,00");
    EXPECT_EQ(FormatFixed2(2.25, U'\u066B'), "2\u066B25");  // Arabic decimal separator
}

TEST(Readouts, UnitsAndRange)
{
    struct Row { const char* name; std::string text; const char* expected; };
    const Row rows[] = {
        {"position parameter", ParameterReadout(1.5, "m", U'.'), "1.50 m"},
        {"velocity parameter", ParameterReadout(-0.3, "m/s", U'.'), "-0.30 m/s"},
        {"czech comma", ParameterReadout(-3.7, "m", U','), "-3,70 m"},
        {"x readout", PositionReadout('x', 2.344, U'.'), "x = 2.34 m"},
        {"y negative zero", PositionReadout('y', -0.0, U'.'), "y = 0.00 m"},
        {"just inside", PositionReadout('x', 999.999, U'.'), "x = 1000.00 m"},
        {"1000 is out", PositionReadout('x', 1000.0, U'.'), "x = mimo rozsah"},
        {"-1000 is out", PositionReadout('y', -1000.0, U'.'), "y = mimo rozsah"},
        {"inside below", PositionReadout('y', -999.99, U'.'), "y = -999.99 m"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.text, r.expected);
    }
}
