/*
 * Rewrites a text byte by byte, swapping plain letters for accented ones and padding the end, and
 * keeps the switch that says whether such texts are wanted; pseudo() itself does not look at the
 * switch.
 */
#include "text/pseudo_language.h"

#include <string_view>

namespace text {

namespace {

bool on = false;

// An accented letter in place of each plain one.
constexpr std::string_view kUpper[26] = {"Å", "Ɓ", "Ç", "Đ", "É", "Ƒ", "Ĝ", "Ĥ", "Î", "Ĵ", "Ķ", "Ļ", "Ṁ",
                                         "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Ŝ", "Ţ", "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
constexpr std::string_view kLower[26] = {"å", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "î", "ĵ", "ķ", "ļ", "ɱ",
                                         "ñ", "ö", "þ", "ǫ", "ŕ", "š", "ť", "û", "ṽ", "ŵ", "ẋ", "ý", "ž"};

}  // namespace

std::string pseudo(std::string_view czech)
{
    std::string out = "[";
    std::size_t letters = 0;
    bool inPlaceholder = false;
    for (std::size_t i = 0; i < czech.size(); ++i) {
        const char c = czech[i];
        // Holds from "{" until "}": "{n} m" keeps its n, but the m after it changes.
        inPlaceholder = c == '{' || (inPlaceholder && c != '}');
        if ((c & 0xC0) != 0x80)
            ++letters;  // a character's first byte
        // The bytes of letters already accented lie outside both ranges and are copied as they
        // are.
        if (!inPlaceholder && c >= 'A' && c <= 'Z')
            out += kUpper[c - 'A'];
        else if (!inPlaceholder && c >= 'a' && c <= 'z')
            out += kLower[c - 'a'];
        else
            out += c;
    }
    // 40 % more characters: the brackets, a space and tildes.
    const std::size_t more = (letters * 2 + 4) / 5;
    // Brackets and space make three of the added characters, tildes the rest, at least one: 20
    // characters give more = 8, so 5 tildes.
    const std::size_t tildes = more > 4 ? more - 3 : 1;
    return out + ' ' + std::string(tildes, '~') + ']';
}

void setPseudoLanguage(bool wanted) { on = wanted; }
bool pseudoLanguage() { return on; }

}  // namespace text
