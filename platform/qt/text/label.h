// A text label that sizes itself to its text (the font's advance and height)
// and is filled with its parent's colour unless transparent. A changed text
// repaints only the characters that differ.
#pragma once

#include "platform/qt/text/text_shaper.h"

#include <QGlyphRun>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace platform {

class Label : public QWidget {
    Q_OBJECT  // a class name of its own, for accessibility

public:
    Label(QWidget* parent, const QString& text = QString());
    ~Label() override;

    QString text() const { return text_; }
    void setText(const QString& text);
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);
    void setAutoSize(bool on);
    // Sets the pixel height of the characters, as designed layouts give them.
    void setFontPixels(const QString& family, int pixels, bool bold = false);
    // The text also becomes the accessible description of this control, so a
    // screen reader on a slider hears its value as the readout shows it.
    void setDescribes(QWidget* control);

    // On X11 the toolkit tells the X server about a frame's changes as one
    // box around them all. Changed texts are sent before a picture changes,
    // so that a readout's box and a moving body's stay apart; pictures call
    // this before they change.
    static void sendChangedTexts();

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays the text out and, when sizing itself, takes the text's size.
    void layOut();
    // Where two layouts of the text differ, or the whole label when either
    // was not put together from glyphs.
    QRect changedArea(const QGlyphRun& before, bool beforeShaped) const;

    QString text_;
    bool transparent_ = false;
    bool autoSize_ = true;
    QPointer<QWidget> describes_;
    std::shared_ptr<TextShaper> shaper_;
    QGlyphRun run_;        // the text's glyphs, baseline at y = 0
    bool shaped_ = false;  // whether run_ holds the text; if not, it is drawn in full
    int ascent_ = 0;      // of the font, taken with the shaper
    int lineHeight_ = 0;

    static bool textsUnsent_;
};

}  // namespace platform
