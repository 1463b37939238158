// A drawing surface shown with one colour as transparent, floating over the
// other graphic controls of its parent and moved about freely. It has no
// window area of its own: a host covering the parent paints it, and a flush
// repaints only the old and new places of what is drawn on it.
#pragma once

#include "platform/core/raster_canvas.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <memory>

class QWidget;

namespace platform::qt {

class Overlay : public QObject {
public:
    Overlay(QWidget* parent, const QRect& geometry, model::Colour transparent);
    ~Overlay() override;

    // The drawing surface, created on first use at the overlay's size.
    RasterCanvas& canvas();
    bool hasCanvas() const { return canvas_ != nullptr; }
    void setTransparentColour(model::Colour colour);

    int x() const { return place_.x(); }
    int y() const { return place_.y(); }
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    void move(int left, int top) { place_ = QPoint(left, top); }

    void setVisible(bool on);
    bool isHidden() const;

    // Shows what was drawn since the last flush, at the current place.
    void flush();

    // The widget that paints the overlay, for stacking among the controls.
    QWidget* host() const;

private:
    class Host;

    QPointer<Host> host_;  // a child of the parent, which may delete it first
    QSize size_;
    QPoint place_;
    model::Colour transparent_;
    std::unique_ptr<RasterCanvas> canvas_;
    QRect shown_;  // on the parent: where the host last showed anything drawn
};

}  // namespace platform::qt
