// A text label that sizes itself to its text (the font's advance and height)
// and is filled with its parent's colour unless transparent.
#pragma once

#include <QTextLayout>
#include <QWidget>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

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
    // The most it grows to; a longer text is fitted into it (see
    // platform/core/text_fit.h). Empty: no limit.
    void setLimit(const QSize& limit);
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
    bool apartFromSpaces(QChar c);
    // The pixels of the old text that the new one changes: where they differ
    // (a readout's last digits), not the whole label.
    QRect changedSince(int from, int kept, double oldTo, int overhang) const;
    double xAt(int cursor) const;
    int overhangOf(const QString& text);

    QString text_;
    QSize limit_;
    // The text fitted into the limit, in a smaller font or on more lines;
    // none while it fits as designed.
    struct Fitted {
        QFont font;
        QStringList lines;
    };
    std::optional<Fitted> fitted_;
    // Each word shaped once for each new text, for sizing and every paint,
    // and a word that stays not again (bench/README.md).
    struct Word {
        QTextLayout layout;
        double x = 0, advance = 0;
    };
    std::vector<std::unique_ptr<Word>> words_;
    double spaceAdvance_ = -1;  // none yet
    int dpi_ = 0;
    // Characters whose shaping a space beside them does not change.
    std::unordered_map<char16_t, bool> apart_;
    bool changesSpoken_ = true;
    bool transparent_ = false;
    bool autoSize_ = true;
    // Px the text's glyphs may reach beyond their advances, either side, and
    // each character's, as found.
    int overhang_ = 1;
    std::unordered_map<char16_t, int> overhangs_;

    static bool textsUnsent_;
};

}  // namespace platform::qt
