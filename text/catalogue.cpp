/*
 * Finds the text for a Czech key in the chosen language and falls back to the Czech text itself
 * when there is no translation. Plain and context lookups share one path, plural lookup adds a
 * choice of form, and format fills named placeholders in the result. The choice is one unlocked
 * pointer shared by all callers, and Czech must be the first language in the data. Returned views
 * may point at the caller's own argument, which must then outlive them.
 */
#include "text/catalogue.h"

#include "text/catalogue_data.h"
#include "text/pseudo_language.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

namespace text {
namespace {

// Built on first use in the same order as data::languages() and not changed afterwards, so an
// element's address is stable and its index fits both lists.
const std::vector<Language>& table()
{
    static const std::vector<Language> all = [] {
        std::vector<Language> made;
        for (const data::LanguageData& l : data::languages())
            made.push_back({l.code, l.ownName});
        return made;
    }();
    return all;
}

const Language* current = nullptr;

const data::LanguageData& dataOf(const Language& language)
{
    // The index comes from the address, so the argument must be an element of table(); a copy of a
    // Language would give a meaningless index.
    return data::languages()[static_cast<std::size_t>(&language - table().data())];
}

const data::Message* find(const data::LanguageData& language, std::string_view key)
{
    // Binary search: each language's messages must be sorted by key, or keys that are present can
    // be missed.
    const auto found = std::lower_bound(language.messages.begin(), language.messages.end(), key,
                                        [](const data::Message& m, std::string_view k) { return m.key < k; });
    return found != language.messages.end() && found->key == key ? &*found : nullptr;
}

// A text the catalogue translates (Czech itself keeps only plural forms).
bool inCatalogue(std::string_view key)
{
    const auto& all = data::languages();
    return std::any_of(all.begin() + 1, all.end(), [&](const data::LanguageData& l) { return find(l, key) != nullptr; });
}

// The tests' made-up language, each text made once and kept.
std::string_view pseudoOf(std::string_view czech)
{
    // Map elements stay put when the map grows, so views handed out earlier remain valid.
    static std::unordered_map<std::string, std::string> made;
    auto [at, added] = made.try_emplace(std::string(czech));
    if (added)
        at->second = pseudo(czech);
    return at->second;
}

std::string_view lookUp(std::string_view key, std::string_view czech)
{
    if (pseudoLanguage() && inCatalogue(key))
        return pseudoOf(czech);
    const data::Message* m = find(dataOf(language()), key);
    // An empty form counts as untranslated.
    return m != nullptr && !m->forms[0].empty() ? m->forms[0] : czech;
}

}  // namespace

std::span<const Language> languages() { return table(); }

const Language& czech() { return table().front(); }

const Language* findLanguage(std::string_view tag)
{
    // The language is what comes before a region, a codeset or a variant.
    const std::string_view code = tag.substr(0, tag.find_first_of("-_.@"));
    for (const Language& l : table()) {
        // Only the tag is lowered, so the table's codes must be lower case: "DE_at" is cut to "DE"
        // and matches "de".
        if (std::equal(code.begin(), code.end(), l.code.begin(), l.code.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return &l;
    }
    return nullptr;
}

// Keeps the address, so pass an element from languages() or findLanguage(), not a copy.
void setLanguage(const Language& chosen) { current = &chosen; }

const Language& language() { return current != nullptr ? *current : czech(); }

std::string_view tr(std::string_view czech) { return lookUp(czech, czech); }

std::string_view trc(std::string_view context, std::string_view czech)
{
    std::string key(context);
    key += data::kContextSeparator;
    key += czech;
    // The key dies on return, but the result never points into it.
    return lookUp(key, czech);
}

std::string_view trn(std::string_view czechOne, std::string_view czechMany, unsigned long n)
{
    if (pseudoLanguage() && inCatalogue(czechOne))
        return pseudoOf(n == 1 ? czechOne : czechMany);
    // Czech's own forms are in its catalogue too: it has three, its key two.
    for (const data::LanguageData* l : {&dataOf(language()), &data::languages().front()}) {
        const data::Message* m = find(*l, czechOne);
        if (m == nullptr)
            continue;
        // Clamps a rule's result to the last form: with three forms, 5 becomes 2. An empty form
        // moves on to Czech, then to the two arguments.
        const unsigned form = std::min(l->pluralForm(n), l->pluralForms - 1);
        if (!m->forms[form].empty())
            return m->forms[form];
    }
    return n == 1 ? czechOne : czechMany;
}

// "{n} of {{x}}" with n = 3 gives "3 of {x}". Unknown names and unpaired braces are copied as they
// stand, and inserted values are not scanned again.
std::string format(std::string_view pattern, std::initializer_list<Placeholder> values)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view name = pattern.substr(i + 1, close - i - 1);
            const auto value = std::find_if(values.begin(), values.end(),
                                            [&](const Placeholder& p) { return p.name == name; });
            if (value != values.end()) {
                out += value->value;
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace text
