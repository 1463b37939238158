#include "platform/qt/text/text_shaper.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTextLayout>

namespace platform {

namespace {
// The toolkit's own layout of a text on one line, baseline at y = 0.
struct Shaped {
    QList<QGlyphRun> runs;
    qreal advance = 0;
};

Shaped ShapeInFull(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    Shaped s;
    if (line.isValid()) {
        line.setPosition(QPointF(0, -line.ascent()));
        s.runs = line.glyphRuns();
        s.advance = line.horizontalAdvance();
    }
    return s;
}

QHash<QString, std::shared_ptr<TextShaper>>& Shapers()
{
    static QHash<QString, std::shared_ptr<TextShaper>> shapers;
    static const bool cleared = [] {
        // The shapers hold the toolkit's fonts: let them go with the toolkit.
        qAddPostRoutine([] { Shapers().clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    return shapers;
}
}  // namespace

TextShaper::TextShaper(const QFont& font) : font_(font) {}

std::shared_ptr<TextShaper> TextShaper::forFont(const QFont& font)
{
    // The key names the font with every attribute; the resolution is part of
    // how the toolkit lays it out, so it is part of the key as well.
    QHash<QString, std::shared_ptr<TextShaper>>& shapers = Shapers();
    const QString key = font.key() + QLatin1Char('/') + QString::number(QFontMetricsF(font).height());
    std::shared_ptr<TextShaper>& shaper = shapers[key];
    if (!shaper || shaper->font() != font)
        shaper = std::make_shared<TextShaper>(font);
    return shaper;
}

const TextShaper::Glyph& TextShaper::glyph(char16_t c)
{
    if (const auto found = glyphs_.constFind(c); found != glyphs_.constEnd())
        return *found;
    Glyph g;
    const QChar ch(c);
    if (!ch.isSurrogate() && ch.isPrint()) {
        const Shaped s = ShapeInFull(QString(ch), font_);
        if (s.runs.size() == 1 && s.runs[0].glyphIndexes().size() == 1 &&
            s.runs[0].positions().value(0) == QPointF(0, 0)) {
            if (!face_.isValid())
                face_ = s.runs[0].rawFont();
            if (s.runs[0].rawFont() == face_)
                g = {true, s.runs[0].glyphIndexes()[0], s.advance};
        }
    }
    return *glyphs_.insert(c, g);
}

const TextShaper::Pair& TextShaper::pair(char16_t a, char16_t b)
{
    const quint32 key = static_cast<quint32>(a) << 16 | b;
    if (const auto found = pairs_.constFind(key); found != pairs_.constEnd())
        return *found;
    Pair p;
    // Copies: looking up the second glyph may grow the table under the first.
    const Glyph first = glyph(a);
    const Glyph second = glyph(b);
    if (first.simple && second.simple) {
        const Shaped s = ShapeInFull(QString(QChar(a)) + QChar(b), font_);
        if (s.runs.size() == 1 && s.runs[0].rawFont() == face_) {
            const QList<quint32> indexes = s.runs[0].glyphIndexes();
            const QList<QPointF> at = s.runs[0].positions();
            // Two glyphs, unchanged, the second only moved along the baseline
            // and keeping its own advance.
            if (indexes == QList<quint32>{first.index, second.index} && at[0] == QPointF(0, 0) &&
                at[1].y() == 0 && s.advance == at[1].x() + second.advance)
                p = {true, at[1].x()};
        }
    }
    return *pairs_.insert(key, p);
}

bool TextShaper::shape(const QString& text, QGlyphRun& run, qreal& advance)
{
    const qsizetype n = text.size();
    QList<quint32> indexes(n);
    QList<QPointF> positions(n);
    qreal x = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Glyph g = glyph(text[i].unicode());
        if (!g.simple)
            return false;
        indexes[i] = g.index;
        positions[i] = QPointF(x, 0);
        if (i + 1 < n) {
            const Pair& p = pair(text[i].unicode(), text[i + 1].unicode());
            if (!p.simple)
                return false;
            x += p.step;
        } else {
            x += g.advance;
        }
    }
    run = QGlyphRun();
    if (n > 0) {
        run.setRawFont(face_);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
    }
    advance = x;
    return true;
}

}  // namespace platform
