#include "platform/qt/drawing/shape.h"

#include "platform/qt/drawing/canvas.h"

#include <QPainter>

namespace platform::qt {

Shape::Shape(QWidget* parent, model::Colour fill, model::Colour outline)
    : QWidget(parent), fill_(fill), outline_(outline)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The marker is repainted whenever anything moves over it: draw the circle
// once per size and copy it after that.
void Shape::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (drawn_.size() != size() * ratio) {
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(Qt::transparent);
        QPainter circle(&drawn_);
        circle.setPen(QPen(toQColor(outline_), 0));
        circle.setBrush(toQColor(fill_));
        circle.drawEllipse(QRect(0, 0, width() - 1, height() - 1));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, drawn_);
}

}  // namespace platform::qt
