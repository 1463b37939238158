// Lays out short, often changing texts (the readouts) without running the
// toolkit's shaper on every change. Each character and each adjacent pair of
// characters is shaped by the toolkit once; a text whose characters and pairs
// all shape as single glyphs in the font's own face, kerned only pairwise,
// is then put together from those pieces, placed exactly as the toolkit
// places it. Any other text is declined, and the caller shapes it in full.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QString>

#include <memory>

namespace platform {

class TextShaper {
public:
    explicit TextShaper(const QFont& font);

    // One shaper for each font, shared by all labels in it, for the life of
    // the program: what one label learned of a font another need not.
    static std::shared_ptr<TextShaper> forFont(const QFont& font);

    const QFont& font() const { return font_; }

    // The glyphs of the text on one line, baseline at y = 0, and its advance;
    // false when the text needs the toolkit's full shaping.
    bool shape(const QString& text, QGlyphRun& run, qreal& advance);

private:
    struct Glyph {
        bool simple = false;
        quint32 index = 0;
        qreal advance = 0;
    };
    struct Pair {
        bool simple = false;
        qreal step = 0;  // from the first glyph's origin to the second's
    };
    const Glyph& glyph(char16_t c);
    const Pair& pair(char16_t a, char16_t b);

    QFont font_;
    QRawFont face_;  // the face of the first character shaped
    QHash<char16_t, Glyph> glyphs_;
    QHash<quint32, Pair> pairs_;
};

}  // namespace platform
