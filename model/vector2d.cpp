#include "vector2d.h"

#include <cmath>

namespace model {

double TVector2D::Length() const
{
    const long double lx = x;
    const long double ly = y;
    return static_cast<double>(std::sqrt(lx * lx + ly * ly));
}

TVector2D TVector2D::operator*(double k) const
{
    const long double lk = k;
    return TVector2D(static_cast<double>(lk * x), static_cast<double>(lk * y));
}

}  // namespace model
