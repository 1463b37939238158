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
    if (text == text_)
        return;
    text_ = text;
    adjustSizeToText();
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, text_);
        QAccessible::updateAccessibility(&changed);
    }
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
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), text_);
}

}  // namespace platform
