/*
 * Supplies the table's headings and colour names in the language in use; the words are looked up
 * at each call, so a result kept across a change of language goes stale.
 */
#include "table_words.h"

#include "text/catalogue.h"

std::string_view colourWord(model::ColourName colour)
{
    switch (colour) {
    case model::ColourName::Orange:
        return text::trc("barva letu", "oranžová");
    case model::ColourName::BrickRed:
        return text::trc("barva letu", "cihlová");
    case model::ColourName::Blue:
        return text::trc("barva letu", "modrá");
    case model::ColourName::SkyBlue:
        return text::trc("barva letu", "světle modrá");
    }
    // Reached only by a value outside the enumerators above.
    return {};
}

model::TableWords tableWords(const model::Palette& palette)
{
    model::TableWords words;
    // Copied by position, so the order here is the order of the columns.
    const std::string_view headings[] = {text::tr("barva"),  text::tr("t [s]"),    text::tr("x [m]"),
                                         text::tr("y [m]"),  text::tr("vx [m/s]"), text::tr("vy [m/s]")};
    std::copy(std::begin(headings), std::end(headings), words.headings.begin());
    // Index i is the palette's own, so another palette changes the words without changing the
    // rows.
    for (std::size_t i = 0; i < words.colours.size(); ++i)
        words.colours[i] = colourWord(palette.name(static_cast<int>(i)));
    return words;
}
