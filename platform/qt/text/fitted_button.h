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

// The font at a character height, measured as it is drawn.
FittedText fitTextIn(const QString& text, const QFont& font, const QRect& box);

template <class Base>
class FittedButton : public Base {
public:
    FittedButton(const QString& text, QWidget* parent) : Base(parent) { setWholeText(text); }

    QString wholeText() const { return whole_; }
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
        refit();
    }

private:
    // Where the style draws the text: beside a check box's indicator, within
    // a button's frame (and a little inside it, as a pressed button shifts).
    QRect textBox()
    {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const bool check = std::is_base_of_v<QCheckBox, Base>;
        const QRect r = this->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                                      &option, this);
        return check ? r : r.adjusted(2, 0, -2, 0);
    }

    void refit()
    {
        const QFont designed = this->parentWidget() ? this->parentWidget()->font() : QFont();
        const FittedText fit = fitTextIn(whole_, designed, textBox());
        const bool designedLook = fit.lines.size() == 1 && fit.pixels == QFontInfo(designed).pixelSize();
        if (designedLook) {
            if (fitted_)
                this->setFont(QFont());  // the window's, as designed
        } else {
            QFont smaller = designed;
            smaller.setPixelSize(fit.pixels);
            this->setFont(smaller);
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
    bool fitted_ = false;
    bool namedWhole_ = false;
};

using CheckBox = FittedButton<QCheckBox>;

}  // namespace platform::qt
