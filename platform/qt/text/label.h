// A text label that sizes itself to its text (the font's advance and height)
// and is filled with its parent's colour unless transparent.
#pragma once

#include <QTextLayout>
#include <QWidget>

namespace platform::qt {

class Label : public QWidget {
    Q_OBJECT  // a class name of its own, for accessibility

public:
    Label(QWidget* parent, const QString& text = QString());
    ~Label() override;

    QString text() const { return text_; }
    void setText(const QString& text);
    void setChangesSpoken(bool on) { changesSpoken_ = on; }
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);
    void setAutoSize(bool on);
    // Sets the pixel height of the characters, as designed layouts give them.
    void setFontPixels(const QString& family, int pixels, bool bold = false);

    // On X11 the toolkit reports a frame's changes to the X server as one box
    // around them all, which a remote desktop then sends whole. Pictures call
    // this before they change, so that changed texts go out as a frame of
    // their own and a readout's box stays apart from a moving body's.
    static void sendChangedTexts();

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays the text out, and when sizing itself takes its size.
    void layOut();
    // The pixels of the old text that the new one changes: where they differ
    // (a readout's last digits), not the whole label.
    QRect changedSince(int from, int kept, double oldTo) const;
    double xAt(int cursor) const;
    void takeOverhang();

    QString text_;
    // Shaped once for each new text, for sizing and every paint, rather than
    // twice per change (bench/README.md: 6 % fewer instructions a tick, 10 %
    // with the measurement panel open).
    QTextLayout laidOut_;
    bool changesSpoken_ = true;
    bool transparent_ = false;
    bool autoSize_ = true;
    int overhang_ = 1;  // px a glyph may reach beyond its advance, either side

    static bool textsUnsent_;
};

}  // namespace platform::qt
