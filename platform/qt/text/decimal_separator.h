// The locale's decimal separator, read at start and again whenever the
// toolkit announces a locale change.
#pragma once

namespace platform {

class DecimalSeparator {
public:
    // The first character of the current locale's separator; '.' if it has none.
    static char32_t current();
    static void refresh();
};

}  // namespace platform
