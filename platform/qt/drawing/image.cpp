#include "platform/qt/drawing/image.h"

#include "platform/qt/system/application.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform::qt {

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
        if (!dirty.isEmpty())
            update(dirty);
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

bool Image::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        Application::dispatch(onPointerMove);
        break;
    case QEvent::Leave:
        Application::dispatch(onPointerLeave);
        break;
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton && onLeftRelease) {
            const bool inside = rect().contains(release->position().toPoint());
            Application::dispatch([&] { onLeftRelease(inside); });
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

}  // namespace platform::qt
