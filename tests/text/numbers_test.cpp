#include "text/numbers.h"

#include "text/catalogue.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, TheDecimalSeparatorOfTheLanguage)
{
    struct Case { const char* language; const char* locale; char32_t localeSeparator, written; };
    const Case cases[] = {
        // Czech as designed: the locale's, whichever it is.
        {"cs", "cs_CZ", U',', U','}, {"cs", "C", U'.', U'.'}, {"cs", "en-US", U'.', U'.'},
        // Another language: the locale's where it speaks that language...
        {"de", "de_CH", U'.', U'.'}, {"en", "en-GB", U'.', U'.'}, {"uk", "uk_UA", U',', U','},
        // ...else its own.
        {"en", "cs_CZ", U',', U'.'}, {"de", "en-US", U'.', U','}, {"uk", "C", U'.', U','},
        {"pl", "", U'.', U','}, {"sk", "cs-CZ", U',', U','},
    };
    for (const Case& c : cases) {
        text::setLanguage(*text::findLanguage(c.language));
        EXPECT_EQ(text::decimalSeparator(c.locale, c.localeSeparator), c.written) << c.language << " " << c.locale;
    }
    text::setLanguage(text::czech());
}

}  // namespace
