#include "text/numbers.h"

#include "text/catalogue.h"

namespace text {
namespace {

// The first character of UTF-8 text.
char32_t firstCharacter(std::string_view utf8)
{
    if (utf8.empty())
        return U'.';
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
    const char32_t lead = byte(0);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (utf8.size() < length)
        return U'.';
    if (length == 1)
        return lead;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (byte(i) & 0x3F);
    return c;
}

}  // namespace

char32_t decimalSeparator(std::string_view localeTag, char32_t localeSeparator)
{
    const Language& shown = language();
    if (&shown == &czech() || findLanguage(localeTag) == &shown)
        return localeSeparator;
    // TRANSLATORS: the one character your language writes between a number's whole part and its decimals
    return firstCharacter(trc("desetinný oddělovač", ","));
}

}  // namespace text
