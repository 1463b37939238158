/*
 * Length and scaling of a plane vector, computed in extended precision, with each result rounded
 * to double at the end.
 */
#include "vector2d.h"

#include "extended.h"

#include <cmath>

namespace model {

double TVector2D::Length() const
{
    using std::sqrt;
    const Extended lx = x;
    const Extended ly = y;
    return static_cast<double>(sqrt(lx * lx + ly * ly));
}

TVector2D TVector2D::operator*(double k) const
{
    const Extended lk = k;
    return TVector2D(static_cast<double>(lk * x), static_cast<double>(lk * y));
}

}  // namespace model
