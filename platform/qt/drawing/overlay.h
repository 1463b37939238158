// A drawing surface shown with one colour as transparent, floating over the
// other graphic controls of its parent and moved about freely. It has no
// window area of its own: a host covering the parent paints it, and a flush
// repaints only the old and new places of what is drawn on it, or nothing
// when neither its place nor its pixels changed.
#pragma once

#include "platform/qt/drawing/canvas.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <memory>

class QWidget;

namespace platform::qt {

class Overlay : public QObject {
public:
    Overlay(QWidget* parent, const QRect& geometry, model::Colour transparent);
    ~Overlay() override;

    // The drawing surface, created on first use at the overlay's size.
    Canvas& canvas();
    bool hasCanvas() const { return canvas_ != nullptr; }
    void setTransparentColour(model::Colour colour);

    int x() const { return place_.x(); }
    int y() const { return place_.y(); }
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    // Places beyond the toolkit's geometry range are held at its edge.
    void move(int left, int top);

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
    std::unique_ptr<Canvas> canvas_;
    QImage shown_;        // what the host paints: the surface's pixels in shownBox_, from the top left
    QRect shownBox_;      // where on the surface anything is not clear
    QPoint shownPlace_;   // where the surface stood on the parent when shown
};

}  // namespace platform::qt
