#include "platform/qt/text/fitted_button.h"

namespace platform::qt {

FittedText fitTextIn(const QString& text, const QFont& font, const QRect& box)
{
    const auto at = [&font](int pixels) {
        QFont f = font;
        f.setPixelSize(pixels);
        return QFontMetricsF(f);
    };
    return fitText(
        text.toStdString(), QFontInfo(font).pixelSize(), box.width(), box.height(),
        [&](std::string_view t, int pixels) {
            return at(pixels).horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
        },
        [&](int pixels) { return at(pixels).lineSpacing(); });
}

}  // namespace platform::qt
