// The colours the flights and the velocity arrows are drawn in, which colour
// the table names each flight by and the shapes of a flight's time marks: as
// designed, or for colour-blind eyes.
#pragma once

#include "colours.h"

#include <array>
#include <cstddef>

namespace model {

// The colour a flight is named by; the word is chosen where it is shown.
enum class ColourName { Orange, BrickRed, Blue, SkyBlue };

// The shape of a tenth's or a second's mark.
enum class MarkShape { Circle, Square, Triangle };

struct Palette {
    static constexpr std::size_t kFlights = 3;

    std::array<Colour, kFlights> trails;           // by a flight's colour index
    std::array<ColourName, kFlights> names;        // as the table names them
    std::array<MarkShape, kFlights> marks;
    Colour velocity;    // the velocity arrow's shaft
    Colour components;  // the components' shafts

    Colour trail(int colourIndex) const { return trails[at(colourIndex)]; }
    MarkShape mark(int colourIndex) const { return marks[at(colourIndex)]; }
    ColourName name(int colourIndex) const { return names[at(colourIndex)]; }

private:
    static constexpr std::size_t at(int colourIndex) { return static_cast<std::size_t>(colourIndex); }
};

inline constexpr Palette kDesignedPalette{{kTrailOrange, kTrailBrickRed, kTrailBlue},
                                          {ColourName::Orange, ColourName::BrickRed, ColourName::Blue},
                                          {MarkShape::Circle, MarkShape::Circle, MarkShape::Circle},
                                          kRed,
                                          kBlue};

// Okabe and Ito's colours, which differ in lightness where a missing cone
// takes their hues together, the arrows black and grey, unlike any trail;
// and each flight's marks of a shape of their own, so that colour is never
// the only cue.
inline constexpr Palette kColourBlindPalette{{kClearOrange, kClearBlue, kClearSkyBlue},
                                             {ColourName::Orange, ColourName::Blue, ColourName::SkyBlue},
                                             {MarkShape::Circle, MarkShape::Square, MarkShape::Triangle},
                                             kBlack,
                                             kGrey};

inline const Palette& palette(bool colourBlind) { return colourBlind ? kColourBlindPalette : kDesignedPalette; }

}  // namespace model
