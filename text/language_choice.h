#pragma once
// Which language the texts are shown in, from what the user asked for.

#include "text/catalogue.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace text {

struct LanguageChoice {
    const Language* language = nullptr;  // never null
    std::string unknown;                 // a code asked for by name that the catalogue lacks
};

using Environment = std::function<std::optional<std::string>(const char* name)>;

// The desktop: a code given by name (--language) wins; else the environment
// in gettext's order: LANGUAGE (a list, "uk:pl"; not under the C locale),
// LC_ALL, LC_MESSAGES, LANG; else Czech.
LanguageChoice chooseLanguage(std::optional<std::string_view> asked, const Environment& environment);

// The page: a code given by name (lang=) wins; else the first of the
// browser's preferred languages the catalogue has; else Czech.
LanguageChoice chooseLanguage(std::optional<std::string_view> asked, std::span<const std::string> preferred);

}  // namespace text
