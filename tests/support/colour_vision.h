// How a colour looks to an eye without one kind of cone, and how far apart
// two colours look: the dichromacy simulation of Machado, Oliveira and
// Fernandes (2009) at severity 1.0, applied in linear sRGB, and the CIEDE2000
// colour difference (ΔE00) in CIELAB under D65.
#pragma once

#include "model/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace colour_vision {

enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };

struct Lab {
    double l, a, b;
};

using Rgb = std::array<double, 3>;  // linear, 0 … 1
using Matrix = std::array<Rgb, 3>;

inline double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// 0x00BBGGRR, as the surfaces store it.
inline Rgb linearRgb(model::Colour c)
{
    return {toLinear((c & 0xFF) / 255.0), toLinear(((c >> 8) & 0xFF) / 255.0), toLinear(((c >> 16) & 0xFF) / 255.0)};
}

// The severity 1.0 matrices of the paper's table.
inline const Matrix& machado(Deficiency d)
{
    static constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                            {0.114503, 0.786281, 0.099216},
                                            {-0.003882, -0.048116, 1.051998}}};
    static constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                              {0.280085, 0.672501, 0.047413},
                                              {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                            {-0.078411, 0.930809, 0.147602},
                                            {0.004733, 0.691367, 0.303900}}};
    switch (d) {
    case Deficiency::Protanopia: return kProtanopia;
    case Deficiency::Deuteranopia: return kDeuteranopia;
    case Deficiency::Tritanopia: break;
    }
    return kTritanopia;
}

// What the eye sees, clipped to what a screen can show.
inline Rgb simulate(const Rgb& c, Deficiency d)
{
    const Matrix& m = machado(d);
    Rgb out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    return out;
}

// Linear sRGB to CIELAB with the D65 white of sRGB.
inline Lab lab(const Rgb& c)
{
    const double x = 0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2];
    const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
    const double z = 0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2];
    const auto f = [](double t) {
        constexpr double kDelta = 6.0 / 29;
        return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29;
    };
    const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIEDE2000 with kL = kC = kH = 1, as Sharma, Wu and Dalal (2005) set it out.
inline double deltaE00(const Lab& p, const Lab& q)
{
    constexpr double kPi = std::numbers::pi;
    const auto deg = [](double r) { return r * 180 / kPi; };
    const auto rad = [](double d) { return d * kPi / 180; };
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    const double cMean = (c1 + c2) / 2;
    const double c7 = std::pow(cMean, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double cp1 = std::hypot(a1, p.b), cp2 = std::hypot(a2, q.b);
    const auto hue = [&](double a, double b) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = deg(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(a1, p.b), h2 = hue(a2, q.b);

    const double dL = q.l - p.l;
    const double dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(rad(dh / 2));

    const double lMean = (p.l + q.l) / 2;
    const double cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::fabs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
                     0.32 * std::cos(rad(3 * hMean + 6)) - 0.20 * std::cos(rad(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cp7 = std::pow(cpMean, 7);
    const double rC = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double l50 = (lMean - 50) * (lMean - 50);
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * cpMean;
    const double sH = 1 + 0.015 * cpMean * t;
    const double rT = -std::sin(rad(2 * dTheta)) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

// How far apart two screen colours look to an eye with the deficiency.
inline double seenDifference(model::Colour p, model::Colour q, Deficiency d)
{
    return deltaE00(lab(simulate(linearRgb(p), d)), lab(simulate(linearRgb(q), d)));
}

}  // namespace colour_vision
