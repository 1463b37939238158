// A plane vector of two doubles; used for velocities (m/s) and arrow directions (px).
#pragma once

namespace model {

class TVector2D {
public:
    TVector2D() = default;
    TVector2D(double xValue, double yValue) : x(xValue), y(yValue) {}

    double Length() const;
    // Scales both components; the result is a new vector.
    TVector2D operator*(double k) const;

    double x = 0.0;
    double y = 0.0;
};

}  // namespace model
