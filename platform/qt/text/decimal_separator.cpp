/*
 * Keeps one process-wide separator, read from the default locale on first use and replaced by
 * refresh().
 */
#include "platform/system.h"
#include "text/numbers.h"

#include <QLocale>
#include <QString>

namespace platform {

namespace {
char32_t readSeparator()
{
    const QLocale locale;
    // Whole code points, so a separator beyond 16 bits is not cut in half.
    const QList<uint> chars = locale.decimalPoint().toUcs4();
    return text::decimalSeparator(locale.name().toStdString(),
                                  chars.isEmpty() ? U'.' : static_cast<char32_t>(chars.front()));
}

char32_t& cached()
{
    static char32_t separator = readSeparator();
    return separator;
}
}  // namespace

char32_t DecimalSeparator::current() { return cached(); }

void DecimalSeparator::refresh() { cached() = readSeparator(); }

}  // namespace platform
