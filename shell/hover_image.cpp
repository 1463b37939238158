/*
 * Draws a picture unscaled from the top left corner and turns raw mouse messages into the owner's
 * callbacks. The owner's handlers run first, then QWidget gets the message. One flag pairs enters
 * with leaves, so moves in between fire nothing.
 */
#include "hover_image.h"

#include "platform/qt/system/application.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kEmptyPictureSize = 30;  // px, each side
}

THoverImage::THoverImage(QWidget* owner) : QWidget(owner), FPicture(std::make_unique<QPixmap>())
{
    // Without tracking, Qt sends moves only while a button is held, so plain hovering would not
    // fire OnMouseEnter.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

THoverImage::~THoverImage() = default;

void THoverImage::SetAutoSize(bool value)
{
    FAutoSize = value;
    if (FAutoSize)
        ResizeToPicture();
}

void THoverImage::SetPicture(const QPixmap& value)
{
    *FPicture = value;
    if (FAutoSize)
        ResizeToPicture();
    // A new picture of the same size causes no resize, so the repaint is asked for here.
    update();
}

void THoverImage::ResizeToPicture()
{
    int w = FPicture->width();
    int h = FPicture->height();
    // An empty picture, 0 by 0, becomes 30 by 30, which the pointer can still enter.
    if (w == 0 && h == 0)
        w = h = kEmptyPictureSize;
    resize(w, h);
}

void THoverImage::Fire(const TNotifyEvent& handler)
{
    platform::Application::dispatch(handler);
}

bool THoverImage::event(QEvent* message)
{
    switch (message->type()) {
    case QEvent::MouseMove:
        if (FMouseOutside) {
            Fire(OnMouseEnter);
            FMouseOutside = false;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(message)->button() == Qt::LeftButton)
            Fire(OnClick);
        break;
    case QEvent::Leave:
        // Leave is reported only once an enter asked for it.
        if (!FMouseOutside) {
            Fire(OnMouseLeave);
            FMouseOutside = true;
        }
        break;
    default:
        break;
    }
    // Handled messages come here too; paint messages reach paintEvent() through this call.
    return QWidget::event(message);
}

void THoverImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, *FPicture);
}
