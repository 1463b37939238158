// The software extended type against the x87's long double on this machine:
// every result bit for bit, through random chains of + − × ÷, exact rounding
// ties, square roots, conversions and comparisons, and the sine, cosine and
// arc tangent over the directions the arrows take.
#include "model/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>

static_assert(LDBL_MANT_DIG == 64, "compares with the x87's long double");

using model::SoftExtended;

namespace {

// The x87 value as the software type: the same format, so exact.
SoftExtended Soft(long double v) { return SoftExtended(v); }

bool Same(const SoftExtended& soft, long double hard)
{
    using boost::multiprecision::signbit;
    if (std::isnan(hard))
        return boost::multiprecision::isnan(soft);
    return soft == Soft(hard) && signbit(soft) == std::signbit(hard) && static_cast<long double>(soft) == hard;
}

std::string Show(long double v)
{
    std::ostringstream out;
    out.precision(21);
    out << v;
    return out.str();
}

// Doubles across the magnitudes the model meets, both signs, a few exact ones.
double RandomOperand(std::mt19937_64& random)
{
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_int_distribution<int> slider(-50, 50);
    switch (kind(random)) {
    case 0: return slider(random);
    case 1: return slider(random) * 0.1;
    case 2: return 0.01f * static_cast<float>(slider(random));
    case 3: return 0.0;
    default: return std::ldexp(unit(random), exponent(random));
    }
}

}  // namespace

TEST(ExtendedType, HasTheX87Format)
{
    using Soft = std::numeric_limits<SoftExtended>;
    EXPECT_TRUE(Same(Soft::max(), LDBL_MAX));
    EXPECT_TRUE(Same(Soft::min(), LDBL_MIN));
    EXPECT_TRUE(Same(Soft::epsilon(), LDBL_EPSILON));
}

TEST(ExtendedType, RandomChainsMatchTheX87)
{
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> op(0, 3);
    long mismatches = 0, steps = 0;
    for (int chain = 0; chain < 20000; ++chain) {
        const double start = RandomOperand(random);
        long double hard = start;
        SoftExtended soft = start;
        for (int i = 0; i < 50; ++i) {
            const double b = RandomOperand(random);
            const int o = op(random);
            if (o == 3 && b == 0)
                continue;
            switch (o) {
            case 0: hard = hard + b; soft = soft + b; break;
            case 1: hard = hard - b; soft = soft - b; break;
            case 2: hard = hard * b; soft = soft * b; break;
            default: hard = hard / b; soft = soft / b; break;
            }
            ++steps;
            if (!Same(soft, hard) && ++mismatches <= 5)
                ADD_FAILURE() << "chain " << chain << " step " << i << ": x87 " << Show(hard) << ", software "
                              << soft.str(21);
            if (!std::isfinite(hard) || std::fabs(hard) > 1e300L || (hard != 0 && std::fabs(hard) < 1e-300L))
                break;  // kept where doubles live
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << steps << " operations";
}

TEST(ExtendedType, ExactTiesRoundToEven)
{
    std::mt19937_64 random(7);
    long mismatches = 0;
    for (int i = 0; i < 8000; ++i) {
        // A 64-bit significand plus half its last place: a tie, to even.
        const std::uint64_t m = random() | (std::uint64_t{1} << 63);
        const int scale = static_cast<int>(random() % 40) - 20;
        const long double a = std::ldexp(static_cast<long double>(m), scale);
        const long double half = std::ldexp(1.0L, scale - 1);
        const long double sum = a + half, difference = a - half;
        if (!Same(Soft(a) + Soft(half), sum) || !Same(Soft(a) - Soft(half), difference))
            ++mismatches;
        // Two odd factors whose exact product has 65 bits: a tie in multiplication.
        const std::uint64_t p = (random() >> 31) | (std::uint64_t{1} << 32) | 1;  // 33 bits, odd
        const std::uint64_t q = (random() >> 32) | (std::uint64_t{1} << 31) | 1;  // 32 bits, odd
        const long double lp = static_cast<long double>(p), lq = static_cast<long double>(q);
        if (!Same(Soft(lp) * Soft(lq), lp * lq))
            ++mismatches;
        // An extended value halfway between two doubles rounds to the even one.
        const long double between = std::ldexp(static_cast<long double>((m >> 10) | 1) + 0.5L, scale);
        if (static_cast<double>(Soft(between)) != static_cast<double>(between))
            ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ExtendedType, SquareRootsMatchTheX87)
{
    std::mt19937_64 random(11);
    long mismatches = 0;
    for (int i = 0; i < 100000; ++i) {
        // Sums of squares as a vector's length takes them.
        const long double x = RandomOperand(random), y = RandomOperand(random);
        const long double hard = std::sqrt(x * x + y * y);
        const SoftExtended sx = Soft(x), sy = Soft(y);
        if (!Same(boost::multiprecision::sqrt(sx * sx + sy * sy), hard) && ++mismatches <= 5)
            ADD_FAILURE() << "sqrt(" << Show(x * x + y * y) << ")";
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ExtendedType, ConversionsAndComparisonsMatchTheX87)
{
    std::mt19937_64 random(13);
    long mismatches = 0;
    for (int i = 0; i < 200000; ++i) {
        const long double a = static_cast<long double>(RandomOperand(random)) * RandomOperand(random) * 1e6L;
        const long double b = static_cast<long double>(RandomOperand(random)) * 1e6L;
        const SoftExtended sa = Soft(a), sb = Soft(b);
        const bool same = static_cast<double>(sa) == static_cast<double>(a) &&
                          (std::fabs(a) >= 2e9L || static_cast<int>(sa) == static_cast<int>(a)) &&
                          (sa < sb) == (a < b) && (sa <= sb) == (a <= b) && (sa == sb) == (a == b) &&
                          (sa > sb) == (a > b);
        if (!same && ++mismatches <= 5)
            ADD_FAILURE() << Show(a) << " and " << Show(b);
    }
    for (const int n : {0, 1, -1, 449, -2147483647 - 1, 2147483647})
        EXPECT_TRUE(Same(SoftExtended(n), static_cast<long double>(n))) << n;
    // x − x is +0 in round to nearest; −0 only from −0 operands.
    EXPECT_TRUE(Same(Soft(0.1L) - Soft(0.1L), 0.1L - 0.1L));
    EXPECT_TRUE(Same(Soft(-0.0L) * Soft(2.0L), -0.0L * 2.0L));
    EXPECT_TRUE(Same(Soft(-0.0L) + Soft(-0.0L), -0.0L + -0.0L));
    EXPECT_EQ(mismatches, 0);
}

// The arrows take the arc tangent of |dy/dx|, keep it as a double, and
// truncate eight times the cosine and sine of that angle and of it turned by
// thirds. Neither the x87 nor the software rounds these functions exactly,
// so the double angle differs in its last bit for about one direction in
// 3,500; the pixels of the head, for every direction up to 300 px, agree.
TEST(ExtendedType, ArrowHeadsMatchTheX87)
{
    const double turns[3] = {0.0, 2 * 3.141592653589793 / 3, 4 * 3.141592653589793 / 3};
    long mismatches = 0;
    for (int dx = 1; dx <= 300; ++dx) {
        for (int dy = 0; dy <= 300; ++dy) {
            const double quotient = static_cast<double>(dy) / dx;
            const double hardAngle = static_cast<double>(std::atan(static_cast<long double>(quotient)));
            const double softAngle = static_cast<double>(atan(SoftExtended(quotient)));
            for (const double turn : turns) {
                const long double hard = static_cast<double>(static_cast<long double>(hardAngle) + turn);
                const SoftExtended soft = static_cast<double>(SoftExtended(softAngle) + turn);
                const bool same = std::trunc(std::cos(hard) * 8.0) == static_cast<long double>(trunc(cos(soft) * 8.0)) &&
                                  std::trunc(std::sin(hard) * 8.0) == static_cast<long double>(trunc(sin(soft) * 8.0));
                if (!same && ++mismatches <= 5)
                    ADD_FAILURE() << "head corner of " << dx << ", " << dy << " turned by " << turn;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}
