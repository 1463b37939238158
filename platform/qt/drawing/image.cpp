#include "platform/qt/drawing/image.h"

#include "platform/core/marker.h"
#include "platform/qt/system/application.h"
#include "platform/qt/text/label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace platform::qt {

QImage imageOf(const RasterCanvas& canvas)
{
    // Transparent pixels are all zero and the rest opaque, so the bytes read
    // the same premultiplied or not.
    QImage image(canvas.rgba(), canvas.deviceWidth(), canvas.deviceHeight(), canvas.deviceWidth() * 4,
                 canvas.hasTransparency() ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBX8888);
    image.setDevicePixelRatio(canvas.scale());
    return image;
}

QRect logicalRect(const RasterCanvas::Box& box, double scale)
{
    const int left = static_cast<int>(std::floor(box.left / scale));
    const int top = static_cast<int>(std::floor(box.top / scale));
    const int right = static_cast<int>(std::ceil(box.right / scale));
    const int bottom = static_cast<int>(std::ceil(box.bottom / scale));
    return QRect(left, top, right - left, bottom - top);
}

Image::Image(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

Image::~Image() = default;

void Image::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

// A surface without transparency that covers the control is painted in
// full: the panel need not paint beneath it.
void Image::updateOpaque()
{
    const RasterCanvas* c = surface_.exists() ? &surface_.canvas() : nullptr;
    setAttribute(Qt::WA_OpaquePaintEvent,
                 c && !c->hasTransparency() && c->width() >= width() && c->height() >= height());
}

void Image::resizeEvent(QResizeEvent* event)
{
    surface_.resized();
    updateOpaque();
    QWidget::resizeEvent(event);
}

void Image::present(const RasterCanvas& canvas, const RasterCanvas::Box& changed)
{
    // What the readouts changed goes to the screen before the picture's change.
    Label::sendChangedTexts();
    updateOpaque();
    if (!changed.empty())
        update(logicalRect(changed, canvas.scale()));
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (surface_.exists()) {
        // Drawn again if the window moved to a screen of another scale; the
        // paint shows all of it.
        surface_.followScreen();
        const RasterCanvas& canvas = surface_.canvas();
        painter.drawImage(QPointF(0, 0), imageOf(canvas));
        // In whole device pixels the surface may end a fraction of one short
        // of the control's edge, where the window's pixels are not painted
        // beneath it: that row or column takes the panel's colour.
        const double right = canvas.deviceWidth() / canvas.scale(), bottom = canvas.deviceHeight() / canvas.scale();
        if (testAttribute(Qt::WA_OpaquePaintEvent)) {
            if (right < width())
                painter.fillRect(QRectF(right, 0, width() - right, height()), palette().window());
            if (bottom < height())
                painter.fillRect(QRectF(0, bottom, width(), height() - bottom), palette().window());
        }
    } else {
        painter.drawPixmap(0, 0, picture_);
    }
    // The keyboard's focus, dotted around the picture as on a button.
    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        dotted.setCosmetic(true);
        painter.setPen(dotted);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void Image::setPressable()
{
    setFocusPolicy(Qt::TabFocus);
}

void Image::activate()
{
    if (onActivate)
        onActivate();
}

void Image::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (focusPolicy() != Qt::NoFocus && !event->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        activate();
        return;
    }
    QWidget::keyPressEvent(event);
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
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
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

Marker::Marker(QWidget* parent, model::Colour fill, model::Colour outline) : Image(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    surface().setPainter([fill, outline](RasterCanvas& c) { drawMarker(c, fill, outline); });
}

}  // namespace platform::qt
