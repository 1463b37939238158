/*
 * Shows either a fixed picture or a canvas drawn on by the program; once the canvas has been asked
 * for, it hides the picture for good. Drawing on the canvas reaches the screen through flush(),
 * which requests a repaint of the changed rectangle alone.
 */
#include "image.h"

#include "application.h"
#include "label.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Image::Image(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

Image::~Image() = default;

void Image::setPicture(const QPixmap& picture)
{
    Label::sendChangedTexts();
    picture_ = picture;
    update();
}

Canvas& Image::canvas()
{
    // Made at first use, at the widget's size of that moment.
    if (!canvas_)
        canvas_ = std::make_unique<Canvas>(width(), height());
    return *canvas_;
}

void Image::flush()
{
    if (canvas_) {
        const QRect dirty = canvas_->takeDirty();
        if (!dirty.isEmpty()) {
            Label::sendChangedTexts();
            update(dirty);
        }
    }
}

void Image::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!canvas_) {
        painter.drawPixmap(0, 0, picture_);
        return;
    }
    painter.drawImage(event->rect(), canvas_->image(), event->rect());
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the widget is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Application::dispatch(onClick);
    QWidget::mouseReleaseEvent(event);
}

}  // namespace platform
