/*
 * Settles on one language, falling back to Czech, so the result is never without one. Both
 * overloads first try the code given by name, through byName, and look at the environment or the
 * preferred tags only when none was given. A named code the catalogue lacks ends the search too:
 * it gives Czech and comes back in unknown, which the other paths leave empty.
 */
#include "text/language_choice.h"

#include <vector>

namespace text {
namespace {

// The parts are views into list, so its text must outlive them. Empty parts are dropped: "uk::pl"
// gives "uk" and "pl".
std::vector<std::string_view> split(std::string_view list, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t from = 0; from <= list.size();) {
        const std::size_t to = std::min(list.find(separator, from), list.size());
        if (to > from)
            parts.push_back(list.substr(from, to - from));
        from = to + 1;
    }
    return parts;
}

bool isPlainLocale(std::string_view locale) { return locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX"; }

// A code by name: the catalogue's language, or Czech and the code said back.
std::optional<LanguageChoice> byName(std::optional<std::string_view> asked)
{
    if (!asked)
        return std::nullopt;
    if (const Language* l = findLanguage(*asked))
        return LanguageChoice{l, {}};
    return LanguageChoice{&czech(), std::string(*asked)};
}

}  // namespace

LanguageChoice chooseLanguage(std::optional<std::string_view> asked, const Environment& environment)
{
    if (auto chosen = byName(asked))
        return *chosen;
    // The locale in force is the first of these set; LANGUAGE only refines it.
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to nothing counts as unset: with LC_ALL and LC_MESSAGES empty, LANG
        // decides.
        if (auto value = environment(name); value && !value->empty()) {
            locale = *value;
            break;
        }
    }
    // With none of the three set, locale is empty and counts as plain, so LANGUAGE is not read.
    if (isPlainLocale(locale))
        return {&czech(), {}};
    if (auto list = environment("LANGUAGE")) {
        for (std::string_view tag : split(*list, ':'))
            if (const Language* l = findLanguage(tag))
                return {l, {}};
    }
    const Language* l = findLanguage(locale);
    return {l != nullptr ? l : &czech(), {}};
}

LanguageChoice chooseLanguage(std::optional<std::string_view> asked, std::span<const std::string> preferred)
{
    if (auto chosen = byName(asked))
        return *chosen;
    for (const std::string& tag : preferred)
        if (const Language* l = findLanguage(tag))
            return {l, {}};
    return {&czech(), {}};
}

}  // namespace text
