/*
 * Paints a filled, outlined ellipse across the whole widget and lets mouse events through.
 */
#include "shape.h"

#include "canvas.h"

#include <QPainter>

namespace platform {

Shape::Shape(QWidget* parent, model::Colour fill, model::Colour outline)
    : QWidget(parent), fill_(fill), outline_(outline)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(toQColor(outline_), 0));
    painter.setBrush(toQColor(fill_));
    // One pixel less, as the outline reaches a pixel past the rectangle.
    painter.drawEllipse(QRect(0, 0, width() - 1, height() - 1));
}

}  // namespace platform
