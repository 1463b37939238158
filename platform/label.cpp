/*
 * Draws one line of text and, while auto-sizing is on, keeps the widget exactly as large as that
 * line. Text, font and auto-size changes all lead to adjustSizeToText(). The text also serves as
 * the accessible description of a control the label may describe, and is renewed there at each
 * change.
 */
#include "label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace platform {

Label::Label(QWidget* parent, const QString& text) : QWidget(parent), text_(text)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    adjustSizeToText();
}

void Label::setText(const QString& text)
{
    // The same text again causes no repaint and no announcement.
    if (text == text_)
        return;
    // Kept for the accessibility event below, which reports both the removed and the inserted
    // text.
    const QString old = text_;
    text_ = text;
    adjustSizeToText();
    update();
    if (describes_)
        describes_->setAccessibleDescription(text_);
    if (QAccessible::isActive()) {
        // Screen readers hear the new text as a change of the label's text and value.
        QAccessibleTextUpdateEvent textChanged(this, 0, old, text_);
        QAccessible::updateAccessibility(&textChanged);
        QAccessibleValueChangeEvent valueChanged(this, text_);
        QAccessible::updateAccessibility(&valueChanged);
    }
}

void Label::setDescribes(QWidget* control)
{
    describes_ = control;
    if (describes_)
        describes_->setAccessibleDescription(text_);
}

void Label::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    adjustSizeToText();
}

void Label::setFontPixels(const QString& family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    // Resizing is left to changeEvent(), which Qt calls when the font really changes.
    setFont(f);
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        adjustSizeToText();
    QWidget::changeEvent(event);
}

void Label::adjustSizeToText()
{
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text_), metrics.height());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    // Qt takes the point as the baseline's start: with an ascent of 12, drawing at y 12 puts the
    // top of the line at the widget's top.
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), text_);
}

}  // namespace platform
