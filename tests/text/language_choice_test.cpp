/*
 * Checks which language the program starts in, from a code asked for by name and the user's
 * surroundings. chooseLanguage takes those either as a lookup of environment variables or as a
 * browser's list of languages. It gives back the language chosen, Czech when nothing fits, and the
 * asked code if the catalogue lacks it.
 */
#include "text/language_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

struct Case {
    std::map<std::string, std::string> environment;
    // No value means that no code was asked for.
    std::optional<std::string_view> asked;
    const char* chosen;
    const char* unknown = "";
};

TEST(LanguageChoice, OnTheDesktop)
{
    // LC_ALL goes before LC_MESSAGES, and that before LANG; an empty LC_ALL counts as not set.
    const Case cases[] = {
        {{}, std::nullopt, "cs"},
        {{{"LANG", "uk_UA.UTF-8"}}, std::nullopt, "uk"},
        {{{"LANG", "uk_UA.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, std::nullopt, "pl"},
        {{{"LANG", "uk_UA.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, std::nullopt, "de"},
        // LANGUAGE is a list of wishes, the first the catalogue has wins.
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:sk:en"}}, std::nullopt, "sk"},
        // Under the C locale gettext takes no LANGUAGE either.
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, std::nullopt, "cs"},
        {{{"LANGUAGE", "en"}}, std::nullopt, "cs"},
        {{{"LANG", "fr_FR.UTF-8"}}, std::nullopt, "cs"},
        {{{"LC_ALL", ""}, {"LANG", "en_GB.UTF-8"}}, std::nullopt, "en"},
        // A code given by name wins over the environment, and one the
        // catalogue lacks is said back.
        {{{"LANG", "uk_UA.UTF-8"}}, "pl", "pl"},
        {{{"LANG", "uk_UA.UTF-8"}}, "xx", "cs", "xx"},
        {{}, "", "cs", ""},
    };
    for (const Case& c : cases) {
        // Reads the case's own map, so the variables of the machine running the test have no say.
        // A name not in the map gives no value.
        const auto choice = text::chooseLanguage(c.asked, [&](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            return found != c.environment.end() ? std::optional(found->second) : std::nullopt;
        });
        EXPECT_EQ(choice.language->code, c.chosen) << (c.asked ? *c.asked : "-");
        EXPECT_EQ(choice.unknown, c.unknown);
    }
}

TEST(LanguageChoice, OnThePage)
{
    const std::vector<std::string> browser = {"fr-FR", "de-AT", "en"};
    // French is passed over, and "de-AT" matches German before "en" is reached.
    EXPECT_EQ(text::chooseLanguage(std::nullopt, browser).language->code, "de");
    EXPECT_EQ(text::chooseLanguage("uk", browser).language->code, "uk");
    const auto unknown = text::chooseLanguage("klingon", browser);
    // An unknown code leads to Czech, not on to the browser's German.
    EXPECT_EQ(unknown.language->code, "cs");
    EXPECT_EQ(unknown.unknown, "klingon");
    EXPECT_EQ(text::chooseLanguage(std::nullopt, std::vector<std::string>{"ja"}).language->code, "cs");
}

}  // namespace
