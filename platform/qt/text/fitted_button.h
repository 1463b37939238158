// A button or check box whose text, too long for the box it is given, is
// fitted into it by the shared rule: a smaller font, then more lines.
#pragma once

#include "platform/core/text_fit.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>

#include <type_traits>

namespace platform::qt {

// The designed font at another character height.
QFont fontAt(const QFont& designed, int pixels);
// The text fitted into the box, measured in the font as it is drawn.
FittedText fitTextIn(const QString& text, const QFont& font, const QRect& box);

template <class Base>
class FittedButton : public Base {
public:
    FittedButton(const QString& text, QWidget* parent) : Base(parent) { setWholeText(text); }

    QString wholeText() const { return whole_; }
    // Wider than its box, up to this, where its text would be smaller.
    void setWidthLimit(int width)
    {
        widthLimit_ = width;
        if (this->testAttribute(Qt::WA_Resized))
            refit();
    }
    void setWholeText(const QString& text)
    {
        whole_ = text;
        // Until it is given its box, as it is.
        if (this->testAttribute(Qt::WA_Resized))
            refit();
        else
            this->setText(text);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        Base::resizeEvent(event);
        if (!widening_ && this->width() != widenedTo_)
            designedWidth_ = this->width();  // given anew
        refit();
    }

private:
    // Where the style draws the text: beside a check box's indicator, within
    // a button's frame (and a little inside it, as a pressed button shifts);
    // a px or two short of the edge, as a fractional scale draws a text a
    // little wider.
    QRect textBox()
    {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const bool check = std::is_base_of_v<QCheckBox, Base>;
        const QRect r = this->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                                      &option, this);
        return check ? r.adjusted(0, 0, -2, 0) : r.adjusted(2, 0, -2, 0);
    }

    void refit()
    {
        if (widening_)
            return;
        const QFont designed = this->parentWidget() ? this->parentWidget()->font() : QFont();
        if (designedWidth_ < 0)
            designedWidth_ = this->width();
        // As designed, or as wide as the limit where the text needs it.
        widening_ = true;
        this->resize(designedWidth_, this->height());
        FittedText fit = fitTextIn(whole_, designed, textBox());
        if ((fit.lines.size() > 1 || fit.pixels < QFontInfo(designed).pixelSize()) && widthLimit_ > designedWidth_) {
            this->resize(widthLimit_, this->height());
            fit = fitTextIn(whole_, designed, textBox());
        }
        widenedTo_ = this->width();
        widening_ = false;
        const bool designedLook = fit.lines.size() == 1 && fit.pixels == QFontInfo(designed).pixelSize();
        if (designedLook) {
            if (fitted_)
                this->setFont(QFont());  // the window's, as designed
        } else {
            this->setFont(fontAt(designed, fit.pixels));
        }
        fitted_ = !designedLook;
        QStringList lines;
        for (const std::string& l : fit.lines)
            lines.append(QString::fromStdString(l));
        const QString shown = lines.join(u'\n');
        if (this->text() != shown)
            this->setText(shown);
        // A screen reader hears the text whole, not its lines.
        if (lines.size() > 1 || namedWhole_) {
            this->setAccessibleName(lines.size() > 1 ? whole_ : QString());
            namedWhole_ = lines.size() > 1;
        }
    }

    QString whole_;
    int designedWidth_ = -1;  // px, as last given; none yet
    int widenedTo_ = -1;      // px, as this made it
    int widthLimit_ = 0;
    bool widening_ = false;
    bool fitted_ = false;
    bool namedWhole_ = false;
};

using CheckBox = FittedButton<QCheckBox>;

}  // namespace platform::qt
