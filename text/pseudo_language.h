#pragma once
// For tests only, never offered to users: every text in a made-up language
// that is 40 % longer and full of accented letters, so that a test sees
// where a longer translation would not fit or a text is not looked up.
// "Start" → "[Ŝťåŕť ~]"; placeholders ({n}) and digits stay as they are.

#include <string>
#include <string_view>

namespace text {

std::string pseudo(std::string_view czech);

// On: text::tr and its kin give every text of the catalogue as pseudo()
// makes it from the Czech one.
void setPseudoLanguage(bool on);
bool pseudoLanguage();

}  // namespace text
