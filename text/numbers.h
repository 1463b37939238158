#pragma once
// How numbers are written in the language of the texts.

#include <string_view>

namespace text {

// The decimal separator. Czech takes the locale's (the system's or the
// browser's), as designed; another language takes the locale's where the
// locale speaks that language (its region's habit), else its own, as its
// catalogue writes it: a decimal point in English, a comma in the others.
char32_t decimalSeparator(std::string_view localeTag, char32_t localeSeparator);

}  // namespace text
