#pragma once
// The catalogue of texts as the build compiles it from po/*.po: every
// language's messages, sorted by key, and its plural rule.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace text::data {

// A key is the message's context, "\x04" and its Czech text, as gettext
// joins them; a message without a context is keyed by its text alone.
inline constexpr char kContextSeparator = '\x04';
inline constexpr std::size_t kMaxForms = 4;

struct Message {
    std::string_view key;
    std::array<std::string_view, kMaxForms> forms;  // one, or one per plural form
};

struct LanguageData {
    std::string_view code;     // ISO 639-1
    std::string_view ownName;  // as its speakers write it: "Українська"
    std::span<const Message> messages;
    unsigned (*pluralForm)(unsigned long n);
    unsigned pluralForms;
};

// Czech, the source language, first.
std::span<const LanguageData> languages();

}  // namespace text::data
