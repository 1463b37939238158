#pragma once
// Every text a user reads or hears, in the language chosen: the Czech text
// is the key, and what is shown is its translation from the catalogue that
// the build compiles in (po/*.po). A text the catalogue lacks is shown in
// Czech.

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace text {

struct Language {
    std::string_view code;     // "cs", "uk", "sk", "en", "pl", "de"
    std::string_view ownName;  // "Čeština", "Українська" …
};

std::span<const Language> languages();

// The language a tag names: "uk", "uk-UA", "uk_UA.UTF-8", "sr@latin" → its
// language if the catalogue has it, else null. Case does not matter.
const Language* findLanguage(std::string_view tag);

const Language& czech();

// The language every text is shown in from now on; Czech at start.
void setLanguage(const Language& language);
const Language& language();

// Marks a Czech text for the catalogue where it is kept to be translated
// when it is shown, such as in a table of controls.
constexpr const char* marked(const char* czech) { return czech; }
// The same for a text looked up with trc in that context.
constexpr const char* markedc(const char* /*context*/, const char* czech) { return czech; }

// The Czech text in the current language.
std::string_view tr(std::string_view czech);
// The same where one Czech text needs different words in other places.
std::string_view trc(std::string_view context, std::string_view czech);
// A text with a count in it, in the plural form the language takes for n
// ("{n} řádek", "{n} řádky", "{n} řádků").
std::string_view trn(std::string_view czechOne, std::string_view czechMany, unsigned long n);

// A value for a pattern's {name}.
struct Placeholder {
    Placeholder(std::string_view named, std::string_view text) : name(named), value(text) {}
    template <std::integral Count>
    Placeholder(std::string_view named, Count count) : name(named), value(std::to_string(count))
    {
    }
    std::string_view name;
    std::string value;
};

// A translated pattern with its values put in, as Python's str.format names
// them: format(tr("Uloženo: {path}"), {{"path", path}}); "{{" and "}}" are
// braces. The build checks that every translation names the same values as
// its Czech text; a name without a value stays as written.
std::string format(std::string_view pattern, std::initializer_list<Placeholder> values);

}  // namespace text
