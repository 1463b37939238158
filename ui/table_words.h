#pragma once
// The words the table of values and its copied and saved texts are shown in,
// in the language chosen.

#include "model/measurement_table.h"
#include "model/palette.h"

#include <string_view>

std::string_view colourWord(model::ColourName colour);

model::TableWords tableWords(const model::Palette& palette);
