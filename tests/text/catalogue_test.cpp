/*
 * Checks that the text catalogue gives the right words in each language. A test sets the current
 * language, asks tr, trc or trn for a text by its Czech source and compares the whole result, with
 * format putting the values in. Other tests walk the compiled messages for missing forms, look
 * languages up by tag, or switch on a made-up language. The current language outlasts a test, so
 * the fixture sets Czech back after each one, and the tests that choose no language count on that.
 */
#include "text/catalogue.h"
#include "text/catalogue_data.h"
#include "text/pseudo_language.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

using text::findLanguage;

struct InLanguage : testing::Test {
    // Runs after a failed ASSERT too, so a test cut short does not leave its language to the next.
    void TearDown() override { text::setLanguage(text::czech()); }
    // The code must be one the catalogue has: findLanguage gives null for the rest, and its result
    // is dereferenced here.
    static void use(const char* code) { text::setLanguage(*findLanguage(code)); }
};

std::string saved(unsigned long rows)
{
    // The two Czech forms are the key as well as the source text. A third form, such as "řádky"
    // for 2, can come only from the compiled messages. trn picks the form with its placeholders
    // still in, then format fills them.
    return text::format(
        text::trn("Uloženo: {n} řádek, soubor {path}", "Uloženo: {n} řádků, soubor {path}", rows),
        {{"n", rows}, {"path", "a.csv"}});
}

TEST_F(InLanguage, CountsTakeEachLanguagesPluralForms)
{
    struct Case { const char* language; unsigned long n; const char* said; };
    // The counts sit where the rules part. Ukrainian goes by the last digits: 21 is singular again
    // and 22 takes the form of 2, but 11 and 112 do not follow 1 and 2. Polish keeps the singular
    // for 1 alone, yet 24 goes with 4. Czech puts 22 with 5.
    const Case cases[] = {
        {"cs", 0, "Uloženo: 0 řádků, soubor a.csv"},   {"cs", 1, "Uloženo: 1 řádek, soubor a.csv"},
        {"cs", 2, "Uloženo: 2 řádky, soubor a.csv"},   {"cs", 4, "Uloženo: 4 řádky, soubor a.csv"},
        {"cs", 5, "Uloženo: 5 řádků, soubor a.csv"},   {"cs", 22, "Uloženo: 22 řádků, soubor a.csv"},
        {"sk", 3, "Uložené: 3 riadky, súbor a.csv"},   {"sk", 36001, "Uložené: 36001 riadkov, súbor a.csv"},
        {"uk", 1, "Збережено: 1 рядок, файл a.csv"},   {"uk", 11, "Збережено: 11 рядків, файл a.csv"},
        {"uk", 21, "Збережено: 21 рядок, файл a.csv"}, {"uk", 22, "Збережено: 22 рядки, файл a.csv"},
        {"uk", 112, "Збережено: 112 рядків, файл a.csv"},
        {"pl", 1, "Zapisano: 1 wiersz, plik a.csv"},   {"pl", 12, "Zapisano: 12 wierszy, plik a.csv"},
        {"pl", 21, "Zapisano: 21 wierszy, plik a.csv"}, {"pl", 24, "Zapisano: 24 wiersze, plik a.csv"},
        {"en", 1, "Saved: 1 row, file a.csv"},         {"en", 0, "Saved: 0 rows, file a.csv"},
        {"de", 2, "Gespeichert: 2 Zeilen, Datei a.csv"},
    };
    for (const Case& c : cases) {
        use(c.language);
        EXPECT_EQ(saved(c.n), c.said) << c.language << " " << c.n;
    }
}

// The form each language's rule picks at the counts where the rules differ:
// the word after the count, for 0, 1, 2, 4, 5, 11, 21, 22, 25 and 101 rows.
TEST_F(InLanguage, PluralFormsAtTheCountsWhereRulesDiffer)
{
    static constexpr unsigned long counts[] = {0, 1, 2, 4, 5, 11, 21, 22, 25, 101};
    struct Words { const char* language; const char* word[std::size(counts)]; };
    const Words table[] = {
        {"cs", {"řádků", "řádek", "řádky", "řádky", "řádků", "řádků", "řádků", "řádků", "řádků", "řádků"}},
        {"sk", {"riadkov", "riadok", "riadky", "riadky", "riadkov", "riadkov", "riadkov", "riadkov", "riadkov", "riadkov"}},
        {"uk", {"рядків", "рядок", "рядки", "рядки", "рядків", "рядків", "рядок", "рядки", "рядків", "рядок"}},
        {"pl", {"wierszy", "wiersz", "wiersze", "wiersze", "wierszy", "wierszy", "wierszy", "wiersze", "wierszy", "wierszy"}},
        {"en", {"rows", "row", "rows", "rows", "rows", "rows", "rows", "rows", "rows", "rows"}},
        {"de", {"Zeilen", "Zeile", "Zeilen", "Zeilen", "Zeilen", "Zeilen", "Zeilen", "Zeilen", "Zeilen", "Zeilen"}},
    };
    for (const Words& w : table) {
        use(w.language);
        for (std::size_t i = 0; i < std::size(counts); ++i) {
            const std::string said = saved(counts[i]);
            // The spaces make the count match as a whole number, and the word then starts right
            // after the match.
            const std::string count = " " + std::to_string(counts[i]) + " ";
            const std::size_t at = said.find(count);
            // Stops the test here, as the offsets below mean nothing if the count was not found.
            ASSERT_NE(at, std::string::npos) << said;
            // Cuts from after the count to the comma. In "Saved: 21 rows, file a.csv" the match
            // starts at 6 and is 4 long, the comma is at 14, so 14 - 6 - 4 = 4 characters from 10
            // give "rows".
            EXPECT_EQ(said.substr(at + count.size(), said.find(',', at) - at - count.size()), w.word[i])
                << w.language << " " << counts[i] << ": " << said;
        }
    }
}

TEST_F(InLanguage, CzechIsEachTextAsItStands)
{
    // Czech is the source: a text of one form is shown as its key, so the
    // compiled Czech holds only the texts with plural forms.
    for (const text::data::Message& m : text::data::languages().front().messages) {
        // Czech comes first in the compiled languages and has three forms; the second and third
        // must both be filled in each message kept for it.
        EXPECT_FALSE(m.forms[1].empty()) << m.key;
        EXPECT_FALSE(m.forms[2].empty()) << m.key;
    }
    EXPECT_EQ(text::tr("Uložit CSV"), "Uložit CSV");
}

TEST_F(InLanguage, EveryPluralTextHasEveryForm)
{
    for (const text::data::LanguageData& l : text::data::languages()) {
        for (const text::data::Message& m : l.messages) {
            // A filled second form marks a plural text, which then needs as many forms as its
            // language counts; a text of one form is checked for its first alone.
            const bool plural = !m.forms[1].empty();
            for (unsigned f = 0; f < (plural ? l.pluralForms : 1); ++f)
                EXPECT_FALSE(m.forms[f].empty()) << l.code << " " << m.key << " form " << f;
        }
    }
}

TEST_F(InLanguage, LanguagesByTheirOwnNames)
{
    std::string names;
    for (const text::Language& l : text::languages())
        names += std::string(l.code) + "=" + std::string(l.ownName) + " ";
    // The order is checked as well as the names; the space at the end comes from the loop.
    EXPECT_EQ(names, "cs=Čeština uk=Українська sk=Slovenčina en=English pl=Polski de=Deutsch ");
}

TEST_F(InLanguage, WhatATagNames)
{
    struct Case { const char* tag; const char* code; };
    // Case, region, encoding and modifier do not matter, but the language part must match whole:
    // "csb" is not Czech, nor is "c" a short form of it. A null code means that no language is
    // found.
    for (const Case& c : {Case{"uk", "uk"}, Case{"UK", "uk"}, Case{"uk-UA", "uk"}, Case{"uk_UA.UTF-8", "uk"},
                          Case{"de_AT@euro", "de"}, Case{"en-GB", "en"}, Case{"pt", nullptr}, Case{"", nullptr},
                          Case{"C", nullptr}, Case{"csb", nullptr}, Case{"c", nullptr}}) {
        const text::Language* l = findLanguage(c.tag);
        EXPECT_EQ(l != nullptr ? std::string(l->code) : "none", c.code != nullptr ? c.code : "none") << c.tag;
    }
}

TEST_F(InLanguage, WhatTheCatalogueLacksIsShownInCzech)
{
    use("en");
    EXPECT_EQ(text::tr("Uložit CSV"), "Save CSV");
    EXPECT_EQ(text::tr("Text, který katalog nemá"), "Text, který katalog nemá");
    EXPECT_EQ(text::trc("jiné místo", "Uložit CSV"), "Uložit CSV");  // the context is part of the key
    // A plural text that is missing falls back on the two forms given in the call: the first for
    // 1, the second for 7.
    EXPECT_EQ(text::trn("{n} jablko", "{n} jablek", 1), "{n} jablko");
    EXPECT_EQ(text::trn("{n} jablko", "{n} jablek", 7), "{n} jablek");
}

TEST(Patterns, ValuesGoWhereTheirNamesStand)
{
    struct Case { std::string_view pattern; const char* filled; };
    // Values go in by name, as often as named and in the pattern's order. Doubled braces give one
    // brace; an unclosed "{n", an unknown name and empty braces stay as written.
    for (const Case& c : {Case{"{path}: {n} z {n}", "a.csv: 3 z 3"}, Case{"{{n}} = {n}", "{n} = 3"},
                          Case{"}} {n", "} {n"}, Case{"{rows} {}", "{rows} {}"}, Case{"", ""}})
        EXPECT_EQ(text::format(c.pattern, {{"n", 3u}, {"path", "a.csv"}}), c.filled) << c.pattern;
}

}  // namespace

namespace {

// The tests' made-up language: longer, accented, its placeholders and
// digits kept so that the values still go in; off again, Czech.
TEST_F(InLanguage, PseudoLanguageForTests)
{
    EXPECT_EQ(text::pseudo("Start"), "[Ŝťåŕť ~]");
    // A switch apart from setLanguage. The checks below are EXPECT, so a failed one still reaches
    // the line that turns it off.
    text::setPseudoLanguage(true);
    EXPECT_EQ(text::tr("Start"), "[Ŝťåŕť ~]");
    // For 3 the word is made from "řádků", the second form in the call, not from the catalogue's
    // "řádky".
    EXPECT_EQ(saved(3), "[Ûļöžéñö: 3 řáðķů, šöûƀöŕ a.csv ~~~~~~~~~~~]");
    text::setPseudoLanguage(false);
    EXPECT_EQ(text::tr("Start"), "Start");
}

}  // namespace
