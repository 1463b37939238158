#include "platform/qt/drawing/image.h"

#include "platform/qt/system/application.h"
#include "platform/qt/text/label.h"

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
    if (!canvas_) {
        canvas_ = std::make_unique<Canvas>(width(), height());
        updateOpaque();
    }
    return *canvas_;
}

// A surface without transparency that covers the control is painted in
// full: the panel need not paint beneath it.
void Image::updateOpaque()
{
    setAttribute(Qt::WA_OpaquePaintEvent, canvas_ && !canvas_->image().hasAlphaChannel() &&
                                              QRect(QPoint(0, 0), canvas_->image().size()).contains(rect()));
}

void Image::resizeEvent(QResizeEvent* event)
{
    updateOpaque();
    QWidget::resizeEvent(event);
}

void Image::flush()
{
    if (canvas_) {
        updateOpaque();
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
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Application::dispatch(onClick);
    QWidget::mouseReleaseEvent(event);
}

}  // namespace platform
