// The colours the flights and the velocity arrows are drawn in, the names the
// table gives the flights' colours and the shapes of a flight's time marks:
// as designed, or for colour-blind eyes.
#pragma once

#include "colours.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace model {

// The shape of a tenth's or a second's mark.
enum class MarkShape { Circle, Square, Triangle };

struct Palette {
    static constexpr std::size_t kFlights = 3;

    std::array<Colour, kFlights> trails;           // by a flight's colour index
    std::array<std::string_view, kFlights> names;  // as the table names them
    std::array<MarkShape, kFlights> marks;
    Colour velocity;    // the velocity arrow's shaft
    Colour components;  // the components' shafts

    Colour trail(int colourIndex) const { return trails[at(colourIndex)]; }
    MarkShape mark(int colourIndex) const { return marks[at(colourIndex)]; }
    std::string_view name(int colourIndex) const
    {
        return colourIndex >= 0 && colourIndex < static_cast<int>(kFlights) ? names[at(colourIndex)] : "";
    }

private:
    static constexpr std::size_t at(int colourIndex) { return static_cast<std::size_t>(colourIndex); }
};

inline constexpr Palette kDesignedPalette{{kTrailOrange, kTrailBrickRed, kTrailBlue},
                                          {"oranžová", "cihlová", "modrá"},
                                          {MarkShape::Circle, MarkShape::Circle, MarkShape::Circle},
                                          kRed,
                                          kBlue};

// Okabe and Ito's colours, which differ in lightness where a missing cone
// takes their hues together, the arrows black and grey, unlike any trail;
// and each flight's marks of a shape of their own, so that colour is never
// the only cue.
inline constexpr Palette kColourBlindPalette{{kClearOrange, kClearBlue, kClearSkyBlue},
                                             {"oranžová", "modrá", "světle modrá"},
                                             {MarkShape::Circle, MarkShape::Square, MarkShape::Triangle},
                                             kBlack,
                                             kGrey};

inline const Palette& palette(bool colourBlind) { return colourBlind ? kColourBlindPalette : kDesignedPalette; }

}  // namespace model
