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
// For colour-blind eyes.
constexpr Colour kClearOrange = 0x009FE6;   // orange, #E69F00
constexpr Colour kClearBlue = 0xB27200;     // blue, #0072B2
constexpr Colour kClearSkyBlue = 0xE9B456;  // sky blue, #56B4E9
constexpr Colour kGrey = 0x808080;          // middle grey

}  // namespace model
