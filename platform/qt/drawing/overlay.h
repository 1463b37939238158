// A drawing surface shown with one colour as transparent, floating over the
// other graphic controls of its parent and moved about freely. It has no
// window area of its own: a host covering the parent paints it, and a flush
// repaints only the old and new places of what is drawn on it.
#pragma once

#include "platform/core/drawn_surface.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform::qt {

class Overlay : public QObject, private SurfaceHost {
public:
    Overlay(QWidget* parent, const QRect& geometry, model::Colour transparent);
    ~Overlay() override;

    // The drawing surface, made on first use at the overlay's size, the
    // transparent colour kept as clear pixels.
    DrawnSurface& surface() { return surface_; }
    RasterCanvas& canvas() { return surface_.canvas(); }
    bool hasCanvas() const { return surface_.exists(); }

    int x() const { return place_.x(); }
    int y() const { return place_.y(); }
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    void move(int left, int top) { place_ = QPoint(left, top); }

    void setVisible(bool on);
    bool isHidden() const;

    // The widget that paints the overlay, for stacking among the controls.
    QWidget* host() const;

private:
    class Host;

    Size controlSize() const override { return {size_.width(), size_.height()}; }
    double screenScale() const override;
    // Repaints the old and the new place of what is drawn, where it stands now.
    void present(const RasterCanvas& canvas, const RasterCanvas::Box& changed) override;

    QPointer<Host> host_;  // a child of the parent, which may delete it first
    QSize size_;
    QPoint place_;
    DrawnSurface surface_{*this};
    QRect shown_;  // on the parent: where the host last showed anything drawn
};

}  // namespace platform::qt
