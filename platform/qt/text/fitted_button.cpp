#include "platform/qt/text/fitted_button.h"

namespace platform::qt {

QFont fontAt(const QFont& designed, int pixels)
{
    if (pixels == QFontInfo(designed).pixelSize())
        return designed;
    QFont f = designed;
    f.setPixelSize(pixels);
    // Advances unhinted: the text as wide at every scale of the screen as
    // measured here, not a few px wider where hinting rounds each glyph up.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

FittedText fitTextIn(const QString& text, const QFont& font, const QRect& box)
{
    const auto at = [&font](int pixels) { return QFontMetricsF(fontAt(font, pixels)); };
    return fitText(
        text.toStdString(), QFontInfo(font).pixelSize(), box.width(), box.height(),
        [&](std::string_view t, int pixels) {
            return at(pixels).horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
        },
        [&](int pixels) { return at(pixels).lineSpacing(); });
}

}  // namespace platform::qt
