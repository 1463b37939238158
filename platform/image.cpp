#include "image.h"

#include "application.h"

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
    picture_ = picture;
    update();
}

Canvas& Image::canvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<Canvas>(width(), height());
    return *canvas_;
}

void Image::flush()
{
    if (canvas_) {
        const QRect dirty = canvas_->takeDirty();
        if (!dirty.isEmpty())
            update(dirty);
    }
}

void Image::setTransparentColour(std::optional<model::Colour> colour)
{
    transparentColour_ = colour;
    update();
}

void Image::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!canvas_) {
        painter.drawPixmap(0, 0, picture_);
        return;
    }
    if (!transparentColour_) {
        painter.drawImage(event->rect(), canvas_->image(), event->rect());
        return;
    }
    // Pixels of the transparent colour let what lies below show through.
    QImage masked = canvas_->image().copy(event->rect()).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = toQColor(*transparentColour_).rgb();
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    painter.drawImage(event->rect().topLeft(), masked);
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Application::dispatch(onClick);
    QWidget::mouseReleaseEvent(event);
}

}  // namespace platform
