#include "platform/system.h"

#include <QLocale>
#include <QString>

namespace platform {

namespace {
char32_t ReadSeparator()
{
    const QList<uint> chars = QLocale().decimalPoint().toUcs4();
    return chars.isEmpty() ? U'.' : static_cast<char32_t>(chars.front());
}

char32_t& Cached()
{
    static char32_t separator = ReadSeparator();
    return separator;
}
}  // namespace

char32_t DecimalSeparator::current() { return Cached(); }

void DecimalSeparator::refresh() { Cached() = ReadSeparator(); }

}  // namespace platform
