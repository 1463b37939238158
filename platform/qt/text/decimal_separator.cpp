#include "platform/system.h"

#include <QLocale>
#include <QString>

namespace platform {

namespace {
char32_t readSeparator()
{
    const QList<uint> chars = QLocale().decimalPoint().toUcs4();
    return chars.isEmpty() ? U'.' : static_cast<char32_t>(chars.front());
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
