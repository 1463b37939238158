// Colours of the plot and its overlay, as 0x00BBGGRR values.
#pragma once

#include "surface.h"

namespace model {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kWindowBackground = 0xEFF7F7;  // pale cream
constexpr Colour kTrailOrange = 0x0099FF;
constexpr Colour kTrailBrickRed = 0x0033CC;
constexpr Colour kTrailBlue = 0xCC3300;

}  // namespace model
